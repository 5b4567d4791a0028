#include "engine/ByteCode.h"

namespace MeinParserXY_Math {

const std::array<const char*, 10> OpName = {
    "LoadVar1", "LoadVar2", "Push", "Add", "Sub", "Mult", "Divi", "Abs", "Neg", "Stop",
};

}  // namespace MeinParserXY_Math
