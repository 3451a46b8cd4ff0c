/*
 * Draws the encoder's module matrix as a one-bit QImage: colour index 0 is white and 1 black, the
 * image is filled white first, and each dark module is set at its position shifted by the border.
 */
#include "qrcodeimage.h"

#include "qrcodeencoder.h"

QImage QrCodeSymbolImage(const QrCodeEncoder &encoder, int borderModules)
{
    const int modules = encoder.symbolSize;
    QImage symbol(modules + 2 * borderModules, modules + 2 * borderModules, QImage::Format_Mono);
    symbol.setColorCount(2);
    symbol.setColor(0, qRgb(255, 255, 255));
    symbol.setColor(1, qRgb(0, 0, 0));
    symbol.fill(0);
    for (int x = 0; x < modules; ++x)
        for (int y = 0; y < modules; ++y)
            if (encoder.modules[x][y])
                symbol.setPixel(x + borderModules, y + borderModules, 1);
    return symbol;
}
