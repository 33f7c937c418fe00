/*
 * Turns one SVG into one PNG, choosing the fonts before the drawing is rasterised.
 */
#include "content/svg_rasteriser.h"
#include "content/tool.h"

int main(int argc, char** argv) {
    using namespace dravelin;
    if (argc != 4) return FailWithUsage("make-texture FONT-FOLDER SOURCE.svg OUTPUT.png");
    return RunConversion(argv[2], [argv] {
        UseOnlyFontsIn(argv[1]);
        WritePng(argv[3], RasteriseSvg(ReadSource(argv[2])));
    });
}
