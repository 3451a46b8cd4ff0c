#ifndef QRCODEIMAGE_H
#define QRCODEIMAGE_H

#include <QImage>

class QrCodeEncoder;

// The encoded symbol as a 1-bit image, one pixel a module, dark modules black, inside a white
// border of the given number of modules.
QImage QrCodeSymbolImage(const QrCodeEncoder &encoder, int borderModules);

#endif
