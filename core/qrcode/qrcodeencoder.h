#ifndef QRCODEENCODER_H
#define QRCODEENCODER_H

#include <cstdint>

// QR Code (Model 2) encoder. The caller creates the object on its own storage, fills it with
// one EncodeQrCode call and reads version, maskNumber, symbolSize and modules. Everything
// lives in fixed arrays sized for version 40; nothing is allocated.
class QrCodeEncoder
{
public:
    static constexpr int MaxSymbolSize = 177;
    static constexpr int MaxDataCodewords = 2956;
    static constexpr int MaxAllCodewords = 3706;
    static constexpr int MaxBlockCodewords = 153;
    static constexpr int MaxDataBits = MaxDataCodewords * 8;

    enum Level { LevelL = 0, LevelM = 1, LevelQ = 2, LevelH = 3 };
    enum Mode { ModeNumeric = 0, ModeAlphanumeric = 1, ModeByte = 2, ModeKanji = 3 };

    QrCodeEncoder();
    ~QrCodeEncoder();

    // errorLevel 0-3 (L, M, Q, H); requestedVersion 0 for automatic; requestedMask -1 for
    // automatic; length 0 or less takes the text up to its terminating zero.
    bool EncodeQrCode(int errorLevel, int requestedVersion, bool autoExtend, int requestedMask,
                      const char *text, int length);

    int level = 0;
    int version = 0;
    int maskNumber = -1;
    int symbolSize = 0;
    uint8_t modules[MaxSymbolSize][MaxSymbolSize]; // [x][y]: 1 dark, 0 light
    int dataBitCount = 0;
    uint8_t dataCodewords[MaxDataCodewords];
    int segmentCount = 0;
    uint8_t segmentModes[MaxDataCodewords];
    int segmentLengths[MaxDataCodewords];
    int codewordCount = 0;
    uint8_t allCodewords[MaxAllCodewords];
    uint8_t workArea[MaxBlockCodewords];

private:
    enum ModuleFlag : uint8_t {
        FunctionFlag = 0x80,
        FunctionDarkFlag = 0x40,
        DataBitFlag = 0x20,
        MaskedFlag = 0x10
    };
    static constexpr int ModeIndicatorEci = 0x7;
    static constexpr int EciUtf8 = 26;

    struct GaloisField
    {
        uint8_t exponent[256];
        uint8_t logarithm[256];
        uint8_t generators[69][69]; // [n]: the n+1 coefficients for n codewords, highest first
    };

    static const uint16_t TotalCodewords[41];
    static const uint8_t EcCodewordsPerBlock[4][41];
    static const uint8_t ErrorCorrectionBlocks[4][41];
    static const uint8_t AlignmentCentres[41][7];
    static const uint8_t CountIndicatorBits[3][4];
    static const uint8_t FinderRows[7];
    static const uint8_t AlignmentRows[5];
    static const uint8_t FormatLevelBits[4];
    static const GaloisField Field;

    static constexpr GaloisField BuildGaloisField();

    static int GroupOfVersion(int version);
    static int DataCodewordCount(int version, int level);
    static bool IsNonAsciiUtf8Text(const uint8_t *text, int length);

    int ChooseVersion(int requestedVersion, const uint8_t *text, int length, bool utf8Text);
    bool BuildDataBitStream(const uint8_t *text, int length, int group, bool utf8Text);
    bool ClassifySegments(const uint8_t *text, int length, bool kanjiAllowed);
    void JoinNumericAndAlphanumeric(int group);
    void JoinIntoByteSegments(int group);
    void AppendSegmentTo(int target);
    bool WriteSegment(const uint8_t *data, int mode, int length, int group);
    static int SegmentBitCount(int mode, int length, int group);
    bool AppendBits(int value, int bitCount);
    static bool IsDigit(uint8_t c);
    static bool IsAlphanumericChar(uint8_t c);
    static bool IsShiftJisKanjiPair(uint8_t first, uint8_t second);
    static int AlphanumericValue(uint8_t c);
    static int KanjiValue(uint8_t first, uint8_t second);

    void AppendTerminatorAndPadding();
    void BuildCodewordSequence();
    void ComputeErrorCorrection(const uint8_t *data, int dataLength, int ecLength);

    void BuildMatrix();
    void PlaceFunctionPatterns();
    void PlaceFinderPattern(int left, int top);
    void PlaceAlignmentPattern(int centreX, int centreY);
    void PlaceAlignmentPatternIfFree(int centreX, int centreY);
    void PlaceTimingPatterns();
    void PlaceVersionInformation();
    void PlaceCodewords();
    void ApplyMask(int mask);
    void PlaceFormatInformation(int mask);
    void PlaceFormatBits(int bits);
    void SetFunctionModule(int x, int y, bool dark);
    bool IsDarkModule(int x, int y) const;
    void PrepareMaskEvaluation();
    void StoreUnmaskedModule(int x, int y);
    int MaskPenalty(int mask);
    int BlockAndBalancePenalty() const;
    static int LinePenalty(const uint64_t *line, int length);

    // Scratch of the mask choice: every row and every column as bits (bit p = module p), before
    // masking, where a mask may invert, and masked.
    static constexpr int LineWords = (MaxSymbolSize + 63) / 64;
    uint64_t unmaskedRows[MaxSymbolSize][LineWords];
    uint64_t unmaskedColumns[MaxSymbolSize][LineWords];
    uint64_t maskableRows[MaxSymbolSize][LineWords];
    uint64_t maskableColumns[MaxSymbolSize][LineWords];
    uint64_t maskedRows[MaxSymbolSize][LineWords];
    uint64_t maskedColumns[MaxSymbolSize][LineWords];
};

#endif
