/*
 * Declares the barcode widget. Its text is a designable Q_PROPERTY, while the barcode and frame
 * types are plain public int codes drawn from the FrameTypes and BarcodeTypes enums. Both enums
 * are registered with Q_ENUM so the static list and name functions can read their keys at run
 * time. Streaming goes through the free QDataStream operators declared after the class.
 */
#ifndef BARCODE_H
#define BARCODE_H

#include <QDataStream>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QWidget>

class QPainter;

// A barcode widget holding a value, a barcode type and a frame type. It has no barcode
// renderer: where a barcode would be drawn it draws "NO_BARCODE".
class BarCode : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE setValue STORED true DESIGNABLE true SCRIPTABLE true)
public:
    // Frame codes skip odd values. frameTypeName looks codes up by value, so any other int gives
    // an empty name.
    enum FrameTypes { NO_BORDER = 0, BIND = 2, BOX = 4 };
    Q_ENUM(FrameTypes)

    enum BarcodeTypes {
        // Codes are sparse and reach 139. barcodeType and its stored property hold them as raw
        // ints, so renumbering a key changes what an existing stored code means.
        CODE11 = 1, C25MATRIX = 2, C25INTER = 3, C25IATA = 4, C25LOGIC = 6, C25IND = 7, CODE39 = 8,
        EXCODE39 = 9, EANX = 13, EAN128 = 16, CODABAR = 18, CODE128 = 20, DPLEIT = 21, DPIDENT = 22,
        CODE16K = 23, CODE93 = 25, FLAT = 28, RSS14 = 29, RSS_LTD = 30, RSS_EXP = 31, TELEPEN = 32, UPCA = 34,
        UPCE = 37, POSTNET = 40, MSI_PLESSEY = 47, FIM = 49, LOGMARS = 50, PHARMA = 51, PZN = 52,
        PHARMA_TWO = 53, PDF417 = 55, PDF417TRUNC = 56, MAXICODE = 57, QRCODE = 58, CODE128B = 60,
        AUSPOST = 63, AUSREPLY = 66, AUSROUTE = 67, AUSREDIRECT = 68, ISBNX = 69, RM4SCC = 70,
        DATAMATRIX = 71, ITF14 = 72, CODABLOCKF = 74, NVE18 = 75, KOREAPOST = 77, RSS14STACK = 79,
        RSS14STACK_OMNI = 80, RSS_EXPSTACK = 81, PLANET = 82, MICROPDF417 = 84, ONECODE = 85, PLESSEY = 86,
        KIX = 90, AZTEC = 92, DAFT = 93, ITALYPOST = 94, DPD = 96, MICROQR = 97, TELEPEN_NUM = 128,
        CODE32 = 129, EANX_CC = 130, EAN128_CC = 131, RSS14_CC = 132, RSS_LTD_CC = 133, RSS_EXP_CC = 134,
        UPCA_CC = 135, UPCE_CC = 136, RSS14STACK_CC = 137, RSS14_OMNI_CC = 138, RSS_EXPSTACK_CC = 139
    };
    Q_ENUM(BarcodeTypes)

    typedef QList<QPair<int, QString>> TypeList;

    explicit BarCode(QWidget *parent = nullptr);
    ~BarCode() override;

    QString value() const;
    void setFrameType(int type);
    // Static: it draws into any painter, centred in the given rectangle, with no widget instance
    // needed.
    static void drawBarcode(QPainter *painter, qreal x, qreal y, qreal width, qreal height);
    static QString frameTypeName(int type);
    static TypeList frameTypeList();
    static QStringList barcodeTypeNames();
    static TypeList barcodeTypeList();
    static QString barcodeTypeName(int type);
    void storeProperties();
    void loadProperties();

    // A new widget starts as CODE128 with no border. Any int is accepted, including codes outside
    // the enums.
    int barcodeType = CODE128;
    int frameType = NO_BORDER;

public slots:
    void setValue(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static TypeList typeListOf(const char *enumName);
    static QString placeholderText();

    QString m_value;
};

QDataStream &operator<<(QDataStream &stream, const BarCode &barcode);
QDataStream &operator>>(QDataStream &stream, BarCode &barcode);

#endif
