// Who moves into a new house, and who comes to visit.
#pragma once

#include "core/records/neighbourhood.h"

#include <vector>

class Random;
class Texts;

// The eight named characters live in one house each at most; the six general personalities may repeat.
NHChar drawResident(std::string homearea, const std::vector<NHChar>& neighbours, const Texts& words, Random& random);

// The looks of townspeople, less one occurrence for each that is worn.
std::vector<std::string> looksLeftBy(const std::vector<std::string>& worn);
