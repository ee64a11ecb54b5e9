// The fifteen sheet data records, one per trainer program.
#pragma once

#include <vector>

#include "trainer/sheet.h"

namespace sheets {

const trainer::Sheet& zorvek11();
const trainer::Sheet& zorvek12();
const trainer::Sheet& zorvek13();
const trainer::Sheet& zorvek21();
const trainer::Sheet& zorvek22();
const trainer::Sheet& zorvek23();
const trainer::Sheet& zorvek31();
const trainer::Sheet& zorvek32();
const trainer::Sheet& zorvek33();
const trainer::Sheet& zorvek41();
const trainer::Sheet& zorvek42();
const trainer::Sheet& zorvek43();
const trainer::Sheet& zorvek51();
const trainer::Sheet& zorvek52();
const trainer::Sheet& zorvek53();

// Every record, in order of topic and stage.
std::vector<const trainer::Sheet*> all();

}  // namespace sheets
