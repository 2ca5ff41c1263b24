# Runs the playtest script SCRIPT with the program PLAYTEST in the fresh folder FOLDER. A first line such as
#
#     # with: --platform android --seed 7 save=rich
#
# gives playtest's options, and lays saves/rich.txt in the first slot. Without a seed of its own a script gets 1.
# Every script ends with expect-nothing-missing, unless that line says misses-on-purpose.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})

file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
set(options "")
if(first_line MATCHES "^# with: (.*)")
    set(options "${CMAKE_MATCH_1}")
endif()
if(options MATCHES "save=([^ ]+)")
    file(COPY_FILE ${CMAKE_CURRENT_LIST_DIR}/saves/${CMAKE_MATCH_1}.txt ${FOLDER}/DedezodaDuvuSave_0.txt)
    string(REPLACE "${CMAKE_MATCH_0}" "" options "${options}")
endif()
if(NOT options MATCHES "--seed")
    string(APPEND options " --seed 1")
endif()

file(READ ${SCRIPT} commands)
if(options MATCHES "misses-on-purpose")
    string(REPLACE "${CMAKE_MATCH_0}" "" options "${options}")
else()
    string(APPEND commands "expect-nothing-missing\n")
endif()
cmake_path(GET SCRIPT FILENAME name)
file(WRITE ${FOLDER}/${name} "${commands}")

separate_arguments(options UNIX_COMMAND "${options}")
execute_process(COMMAND ${PLAYTEST} --data-dir ${FOLDER} ${options} ${name}
                WORKING_DIRECTORY ${FOLDER} OUTPUT_FILE answers.txt COMMAND_ERROR_IS_FATAL ANY)
