/*
 * A widget that holds a barcode text plus integer barcode and frame type codes, and paints the
 * fixed text NO_BARCODE wherever a barcode would go. The static helpers turn the Q_ENUM enums of
 * the class into lists of code and name pairs, which the name lookups scan. storeProperties and
 * loadProperties copy the two type fields to and from dynamic properties named like the enums.
 * Neither stream operator calls them.
 */
#include "barcode.h"

#include "loom_widgetstream.h"

#include <QMetaEnum>
#include <QPainter>

BarCode::BarCode(QWidget *parent)
    : QWidget(parent), m_value(QStringLiteral("LoomReport"))
{
}

BarCode::~BarCode() = default;

QString BarCode::value() const
{
    return m_value;
}

void BarCode::setValue(const QString &text)
{
    m_value = text;
    // Repaints at once so the new text shows. setFrameType below stores its code without
    // repainting.
    repaint();
}

void BarCode::setFrameType(int type)
{
    frameType = type;
}

QString BarCode::placeholderText()
{
    return QStringLiteral("NO_BARCODE");
}

void BarCode::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawText(QPointF(0, 0), placeholderText());
}

void BarCode::drawBarcode(QPainter *painter, qreal x, qreal y, qreal width, qreal height)
{
    painter->drawText(QRectF(x, y, width, height), Qt::AlignCenter, placeholderText());
}

BarCode::TypeList BarCode::typeListOf(const char *enumName)
{
    const QMetaObject &meta = staticMetaObject;
    // An enum name not declared with Q_ENUM gives index -1, so the list comes back empty.
    const QMetaEnum metaEnum = meta.enumerator(meta.indexOfEnumerator(enumName));
    TypeList pairs;
    // Keys come in declaration order, each paired with its code, because codes are not positions:
    // CODE128 has code 20 but index 11.
    for (int i = 0; i < metaEnum.keyCount(); ++i)
        pairs.append({metaEnum.value(i), QString::fromLatin1(metaEnum.key(i))});
    return pairs;
}

BarCode::TypeList BarCode::frameTypeList()
{
    return typeListOf("FrameTypes");
}

QString BarCode::frameTypeName(int type)
{
    for (const auto &pair : frameTypeList()) {
        if (pair.first == type)
            return pair.second;
    }
    return QString();
}

BarCode::TypeList BarCode::barcodeTypeList()
{
    return typeListOf("BarcodeTypes");
}

QStringList BarCode::barcodeTypeNames()
{
    // These four names are left out of barcodeTypeNames, but barcodeTypeName still resolves their
    // codes.
    static const QStringList left = {QStringLiteral("FIM"), QStringLiteral("PZN"), QStringLiteral("KIX"),
                                     QStringLiteral("DPD")};
    QStringList names;
    for (const auto &pair : barcodeTypeList()) {
        if (!left.contains(pair.second))
            names.append(pair.second);
    }
    return names;
}

QString BarCode::barcodeTypeName(int type)
{
    for (const auto &pair : barcodeTypeList()) {
        if (pair.first == type)
            return pair.second;
    }
    return QString();
}

void BarCode::storeProperties()
{
    setProperty("BarcodeTypes", barcodeType);
    setProperty("FrameTypes", frameType);
}

void BarCode::loadProperties()
{
    // A property that was never stored reads as 0.
    barcodeType = property("BarcodeTypes").toInt();
    frameType = property("FrameTypes").toInt();
}

QDataStream &operator<<(QDataStream &stream, const BarCode &barcode)
{
    loomWriteObjectProperties(stream, barcode);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, BarCode &barcode)
{
    return loomReadWidget(stream, barcode);
}
