// One message in the inbox. The title, the sender and the body are text keys; `port` names the portrait.
#pragma once

#include <string>

struct Gmessage {
    std::string idname;
    bool hasbeenread = false;
    std::string port;
    std::string title;
    std::string sender;
    std::string messagebody;
    bool notificationsent = false;
};
