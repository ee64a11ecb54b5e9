// The list of every sheet data record, for code that walks all trainers at once (tests).
#include "trainer/sheets/all.h"

namespace sheets {

std::vector<const trainer::Sheet*> all()
{
    return {
        &zorvek11(), &zorvek12(), &zorvek13(),
        &zorvek21(), &zorvek22(), &zorvek23(),
        &zorvek31(), &zorvek32(), &zorvek33(),
    };
}

}  // namespace sheets
