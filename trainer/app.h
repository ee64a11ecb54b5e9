// Running one trainer program: the common trainer with one sheet data record.
#pragma once

#include "trainer/sheet.h"

namespace trainer {

// Opens the sheet maximised and runs until the program ends.
int run(int argc, char** argv, const Sheet& sheet);

}  // namespace trainer
