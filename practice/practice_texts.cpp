// SPDX-License-Identifier: MIT
#include "practice/practice_texts.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue.h"
#include "core/number_text.h"

namespace rechenstab {

std::string KindLabel(TaskKind kind, const RuleDescription& rule) {
    switch (kind) {
        case TaskKind::Multiply:
            return Text("KindMultiply");
        case TaskKind::Divide:
            return Text("KindDivide");
        case TaskKind::Add:
            return Text("KindAdd");
        case TaskKind::Subtract:
            return Text("KindSubtract");
        case TaskKind::PiMultiply:
            return Text("KindPiMultiply");
        case TaskKind::PiDivide:
            return Text("KindPiDivide");
        case TaskKind::Read:
            return Text("KindRead", {{"scale", ScaleName(ReadScaleOn(rule))}});
        case TaskKind::Square:
            return Text("KindSquare");
        case TaskKind::Root:
            return Text("KindRoot");
        case TaskKind::Cube:
            return Text("KindCube");
        case TaskKind::CubeRoot:
            return Text("KindCubeRoot");
        case TaskKind::Reciprocal:
            return Text("KindReciprocal");
        case TaskKind::Sine:
            return Text("KindSine");
        case TaskKind::Tangent:
            return Text("KindTangent");
        case TaskKind::Logarithm:
            return Text("KindLogarithm");
        case TaskKind::Circle:
            return Text("KindCircle");
        case TaskKind::Proportion:
            return Text("KindProportion");
        case TaskKind::Pythagoras:
            return Text("KindPythagoras");
        case TaskKind::Power:
            return Text("KindPower");
    }
    return "";
}

std::string LevelLabel(int level) {
    return Text("LevelLabel", {{"level", std::to_string(level)}});
}

std::string PowerOfTenText(long long power) {
    return FormatNumber(std::pow(10.0, double(power)), 1, int(std::max(0LL, -power)));
}

}  // namespace rechenstab
