/*
 * Turns a byte string into a QR symbol held in the modules grid. EncodeQrCode checks its
 * arguments, then ChooseVersion builds the data bit stream once per version group and keeps the
 * smallest version of that group that fits. To build the stream, the bytes are sorted into
 * numeric, alphanumeric, Kanji and byte segments, and neighbours are merged where that saves bits.
 * Padding, Reed-Solomon error correction over the GaloisField tables and block interleaving then
 * fill allCodewords. BuildMatrix lays out the function patterns, zigzags the codewords into the
 * free modules, picks or applies a mask and writes the format bits. Everything works on member
 * buffers, so each call overwrites the previous result.
 */
#include "qrcodeencoder.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

// Total codewords (data and error correction) of versions 1-40.
const uint16_t QrCodeEncoder::TotalCodewords[41] = {
    0,    26,   44,   70,   100,  134,  172,  196,  242,  292,  346,  404,  466,  532,
    581,  655,  733,  815,  901,  991,  1085, 1156, 1258, 1364, 1474, 1588, 1706, 1828,
    1921, 2051, 2185, 2323, 2465, 2611, 2761, 2876, 3034, 3196, 3362, 3532, 3706};

// Error-correction codewords of each block, per level L, M, Q, H and version.
const uint8_t QrCodeEncoder::EcCodewordsPerBlock[4][41] = {
    {0,  7,  10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {0,  10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {0,  13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {0,  17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30}};

// Number of error-correction blocks, per level L, M, Q, H and version. When the codewords do
// not divide evenly, the last blocks (the second group) hold one data codeword more.
const uint8_t QrCodeEncoder::ErrorCorrectionBlocks[4][41] = {
    {0,  1,  1,  1,  1,  1,  2,  2,  2,  2,  4,  4,  4,  4,  4,  6,  6,  6,  6,  7,  8,
     8,  9,  9,  10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    {0,  1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9,  10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    {0,  1,  1,  2,  2,  4,  4,  6,  6,  8,  8,  8,  10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    {0,  1,  1,  2,  4,  4,  4,  5,  6,  8,  8,  11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81}};

// Alignment-pattern centre coordinates besides 6, ending at the first 0.
const uint8_t QrCodeEncoder::AlignmentCentres[41][7] = {
    {},
    {},
    {18},
    {22},
    {26},
    {30},
    {34},
    {22, 38},
    {24, 42},
    {26, 46},
    {28, 50},
    {30, 54},
    {32, 58},
    {34, 62},
    {26, 46, 66},
    {26, 48, 70},
    {26, 50, 74},
    {30, 54, 78},
    {30, 56, 82},
    {30, 58, 86},
    {34, 62, 90},
    {28, 50, 72, 94},
    {26, 50, 74, 98},
    {30, 54, 78, 102},
    {28, 54, 80, 106},
    {32, 58, 84, 110},
    {30, 58, 86, 114},
    {34, 62, 90, 118},
    {26, 50, 74, 98, 122},
    {30, 54, 78, 102, 126},
    {26, 52, 78, 104, 130},
    {30, 56, 82, 108, 134},
    {34, 60, 86, 112, 138},
    {30, 58, 86, 114, 142},
    {34, 62, 90, 118, 146},
    {30, 54, 78, 102, 126, 150},
    {24, 50, 76, 102, 128, 154},
    {28, 54, 80, 106, 132, 158},
    {32, 58, 84, 110, 136, 162},
    {26, 54, 82, 110, 138, 166},
    {30, 58, 86, 114, 142, 170}};

// Character-count indicator bits per version group (1-9, 10-26, 27-40) and mode.
const uint8_t QrCodeEncoder::CountIndicatorBits[3][4] = {{10, 9, 8, 8}, {12, 11, 16, 10}, {14, 13, 16, 12}};

const uint8_t QrCodeEncoder::FinderRows[7] = {0x7F, 0x41, 0x5D, 0x5D, 0x5D, 0x41, 0x7F};
const uint8_t QrCodeEncoder::AlignmentRows[5] = {0x1F, 0x11, 0x15, 0x11, 0x1F};
const uint8_t QrCodeEncoder::FormatLevelBits[4] = {1, 0, 3, 2};

// GF(256) with the polynomial 0x11D and the generator polynomials (x - a^0)...(x - a^(n-1)).
constexpr QrCodeEncoder::GaloisField QrCodeEncoder::BuildGaloisField()
{
    // exponent[p] holds a^p and logarithm[a^p] holds p. Each step doubles the value and reduces by
    // 0x11D when bit 8 appears. logarithm[0] is never set, which is why callers test for zero
    // before taking a logarithm.
    GaloisField field{};
    int value = 1;
    for (int power = 0; power < 255; ++power) {
        field.exponent[power] = uint8_t(value);
        field.logarithm[value] = uint8_t(power);
        value <<= 1;
        if (value & 0x100)
            value ^= 0x11D;
    }
    // Repeats a^0 at index 255, so a power of exactly 255 still reads a valid entry.
    field.exponent[255] = field.exponent[0];
    // generators[n] holds the degree-n polynomial as n + 1 coefficients, highest power first, with
    // poly[0] = 1. n runs up to 68, and generators[0] stays all zero.
    for (int count = 1; count < 69; ++count) {
        uint8_t *poly = field.generators[count];
        const uint8_t *previous = field.generators[count - 1];
        if (count == 1) {
            poly[0] = 1;
            poly[1] = 1;
            continue;
        }
        // Multiply the previous polynomial by (x + a^(count-1)).
        const int root = count - 1;
        poly[0] = 1;
        for (int i = 1; i <= count; ++i) {
            // Each new coefficient is the old one at i plus the old one at i - 1 times a^root;
            // addition is XOR, and minus equals plus in this field. For count 2, previous = [1, 1]
            // and root 1 give [1, 1 ^ 2, 2] = [1, 3, 2].
            const uint8_t term = previous[i - 1] == 0
                ? 0
                : field.exponent[(field.logarithm[previous[i - 1]] + root) % 255];
            poly[i] = uint8_t((i < count ? previous[i] : 0) ^ term);
        }
    }
    return field;
}

// Initialised once from the builder. ComputeErrorCorrection reads its logarithm, exponent and
// generator tables.
const QrCodeEncoder::GaloisField QrCodeEncoder::Field = QrCodeEncoder::BuildGaloisField();

namespace {
// Mask patterns repeat every 12 rows and columns: cells[mask][y % 12][x % 12] is 1 where the mask inverts.
struct MaskPatternTable
{
    // A period of 12 covers every pattern. The formulas use i and j modulo 2 and 3, i / 2 modulo 2
    // (period 4) and j / 3 modulo 2 (period 6), and 12 is a multiple of each.
    uint8_t cells[8][12][12];
};

constexpr MaskPatternTable BuildMaskPatterns()
{
    MaskPatternTable table{};
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 12; ++j) {
            const int product = i * j;
            // i is the row (y % 12) and j the column (x % 12), matching how ApplyMask indexes
            // cells[mask][y % 12][x % 12].
            table.cells[0][i][j] = (i + j) % 2 == 0;
            table.cells[1][i][j] = i % 2 == 0;
            table.cells[2][i][j] = j % 3 == 0;
            table.cells[3][i][j] = (i + j) % 3 == 0;
            table.cells[4][i][j] = (i / 2 + j / 3) % 2 == 0;
            table.cells[5][i][j] = product % 2 + product % 3 == 0;
            table.cells[6][i][j] = (product % 2 + product % 3) % 2 == 0;
            table.cells[7][i][j] = ((i + j) % 2 + product % 3) % 2 == 0;
        }
    }
    return table;
}
constexpr MaskPatternTable MaskPatternCells = BuildMaskPatterns();

// The same patterns as bits of whole lines: rows[mask][y % 12] bit x, columns[mask][x % 12] bit y.
struct MaskPatternBits
{
    // Three 64-bit words give 192 positions, at least the version-40 size of 4 * 40 + 17 = 177.
    // Position p of the line is bit p % 64 of word p / 64.
    uint64_t rows[8][12][3];
    uint64_t columns[8][12][3];
};

constexpr MaskPatternBits BuildMaskPatternBits()
{
    MaskPatternBits bits{};
    for (int mask = 0; mask < 8; ++mask) {
        for (int phase = 0; phase < 12; ++phase) {
            // Positions past the symbol also get pattern bits. MaskPenalty ANDs them with
            // maskableRows and maskableColumns, which are zero there, so they never reach the
            // masked lines.
            for (int p = 0; p < 3 * 64; ++p) {
                if (MaskPatternCells.cells[mask][phase][p % 12])
                    bits.rows[mask][phase][p / 64] |= uint64_t(1) << (p % 64);
                if (MaskPatternCells.cells[mask][p % 12][phase])
                    bits.columns[mask][phase][p / 64] |= uint64_t(1) << (p % 64);
            }
        }
    }
    return bits;
}
constexpr MaskPatternBits MaskPatternLines = BuildMaskPatternBits();
} // namespace

QrCodeEncoder::QrCodeEncoder()
{
}

QrCodeEncoder::~QrCodeEncoder()
{
}

bool QrCodeEncoder::EncodeQrCode(int errorLevel, int requestedVersion, bool autoExtend,
                                 int requestedMask, const char *text, int length)
{
    // requestedVersion 0 asks for the smallest version that fits. requestedMask -1 makes
    // BuildMatrix try all eight masks and keep the one with the lowest penalty.
    if (errorLevel < LevelL || errorLevel > LevelH || requestedVersion < 0 || requestedVersion > 40
        || requestedMask < -1 || requestedMask > 7 || text == nullptr)
        return false;
    level = errorLevel;
    maskNumber = requestedMask;
    // A zero or negative length means the text ends at its first NUL; a positive length lets the
    // text hold NUL bytes.
    if (length <= 0)
        length = int(strlen(text));
    if (length == 0)
        return false;

    const auto *bytes = reinterpret_cast<const uint8_t *>(text);
    // Builds the data bit stream as a side effect. The stream left in dataCodewords belongs to the
    // chosen version's group, and that is also the group of the final version, because the search
    // starts at the requested version's group.
    const int chosen = ChooseVersion(requestedVersion, bytes, length, IsNonAsciiUtf8Text(bytes, length));
    if (chosen == 0)
        return false;
    // A fixed version that is too small fails unless autoExtend allows the larger chosen version.
    // A larger requested version is kept: chosen 3 with requested 5 encodes version 5.
    if (requestedVersion < chosen && requestedVersion != 0 && !autoExtend)
        return false;
    version = requestedVersion < chosen ? chosen : requestedVersion;

    // The order matters. Padding needs version and level for the capacity, interleaving reads the
    // padded data, and the symbol size must be set before BuildMatrix places anything.
    AppendTerminatorAndPadding();
    BuildCodewordSequence();
    symbolSize = 4 * version + 17;
    BuildMatrix();
    return true;
}

int QrCodeEncoder::GroupOfVersion(int version)
{
    // Versions 1-9, 10-26 and 27-40 share count-indicator widths; version 0 (automatic) falls in
    // group 0.
    return version <= 9 ? 0 : version <= 26 ? 1 : 2;
}

int QrCodeEncoder::DataCodewordCount(int version, int level)
{
    // For example, version 1 at level L has 26 codewords minus 1 block times 7 = 19 data
    // codewords.
    return TotalCodewords[version]
        - ErrorCorrectionBlocks[level][version] * EcCodewordsPerBlock[level][version];
}

// True for valid UTF-8 holding at least one multi-byte character.
bool QrCodeEncoder::IsNonAsciiUtf8Text(const uint8_t *text, int length)
{
    bool nonAscii = false;
    for (int i = 0; i < length;) {
        const uint8_t lead = text[i];
        // Counts the continuation bytes announced by the lead byte's high bits. A stray
        // continuation byte or an invalid lead byte gives -1, and the text is judged not UTF-8.
        const int followers = lead < 0x80 ? 0
            : (lead & 0xE0) == 0xC0    ? 1
            : (lead & 0xF0) == 0xE0    ? 2
            : (lead & 0xF8) == 0xF0    ? 3
                                       : -1;
        // Also refuses a sequence that would run past the end. Only the byte shapes are checked;
        // pure ASCII returns false and is encoded without the UTF-8 declaration.
        if (followers < 0 || i + followers >= length)
            return false;
        for (int k = 1; k <= followers; ++k) {
            if ((text[i + k] & 0xC0) != 0x80)
                return false;
        }
        nonAscii = nonAscii || followers > 0;
        i += followers + 1;
    }
    return nonAscii;
}

int QrCodeEncoder::ChooseVersion(int requestedVersion, const uint8_t *text, int length, bool utf8Text)
{
    static const int firstVersion[3] = {1, 10, 27};
    static const int lastVersion[3] = {9, 26, 40};
    // Each group has its own count-indicator widths, so the stream is rebuilt for each group. A
    // group whose segments cannot be stored or whose bits overflow the buffer is skipped.
    for (int group = GroupOfVersion(requestedVersion); group < 3; ++group) {
        if (!BuildDataBitStream(text, length, group, utf8Text))
            continue;
        // Rounds the bits up to whole codewords, so 100 bits need 13. The terminator is left out
        // here because AppendTerminatorAndPadding shortens it when space runs out.
        const int bytesNeeded = (dataBitCount + 7) / 8;
        for (int candidate = firstVersion[group]; candidate <= lastVersion[group]; ++candidate) {
            if (DataCodewordCount(candidate, level) >= bytesNeeded)
                return candidate;
        }
    }
    // 0 means the text fits no version from the requested group up to 40 at this level.
    return 0;
}

// UTF-8 text with multi-byte characters is declared as such (ECI 26) and never uses Kanji
// mode, which decoders read as Shift JIS.
bool QrCodeEncoder::BuildDataBitStream(const uint8_t *text, int length, int group, bool utf8Text)
{
    // Segmenting is redone for each group, because the merge decisions depend on that group's
    // count-indicator widths.
    if (!ClassifySegments(text, length, !utf8Text))
        return false;
    JoinNumericAndAlphanumeric(group);
    JoinIntoByteSegments(group);

    dataBitCount = 0;
    // AppendBits only ORs bits in, so the buffer must be all zero before each rebuild. The zeros
    // also supply the terminator and the fill of the last partial byte later.
    memset(dataCodewords, 0, sizeof dataCodewords);
    if (utf8Text) {
        AppendBits(ModeIndicatorEci, 4);
        AppendBits(EciUtf8, 8);
    }
    const uint8_t *data = text;
    // Segments are consecutive, so the text pointer advances by each segment's length in bytes; a
    // Kanji length counts both bytes of each pair.
    for (int i = 0; i < segmentCount; ++i) {
        if (!WriteSegment(data, segmentModes[i], segmentLengths[i], group))
            return false;
        data += segmentLengths[i];
    }
    return true;
}

bool QrCodeEncoder::ClassifySegments(const uint8_t *text, int length, bool kanjiAllowed)
{
    // Each byte, or Shift JIS pair, gets the most compact mode that holds it, and same-mode
    // neighbours grow one segment. Digits are tested before alphanumerics, so "AB12x" gives
    // alphanumeric 2, numeric 2 and byte 1.
    segmentCount = 0;
    for (int i = 0; i < length;) {
        int mode = ModeByte;
        int size = 1;
        if (kanjiAllowed && i + 1 < length && IsShiftJisKanjiPair(text[i], text[i + 1])) {
            mode = ModeKanji;
            size = 2;
        } else if (IsDigit(text[i])) {
            mode = ModeNumeric;
        } else if (IsAlphanumericChar(text[i])) {
            mode = ModeAlphanumeric;
        }
        if (segmentCount > 0 && segmentModes[segmentCount - 1] == mode) {
            segmentLengths[segmentCount - 1] += size;
        } else {
            // The segment arrays hold MaxDataCodewords entries; needing more fails this group.
            if (segmentCount == MaxDataCodewords)
                return false;
            segmentModes[segmentCount] = uint8_t(mode);
            segmentLengths[segmentCount] = size;
            ++segmentCount;
        }
        i += size;
    }
    return true;
}

void QrCodeEncoder::JoinNumericAndAlphanumeric(int group)
{
    // Examines each neighbouring numeric/alphanumeric pair. When one alphanumeric segment would
    // cost fewer bits than the two apart, it picks the cheapest of three joins. i advances only
    // when nothing was joined, so a merged segment is compared again with its new neighbour.
    for (int i = 0; i + 1 < segmentCount;) {
        const int mode = segmentModes[i];
        const int nextMode = segmentModes[i + 1];
        const bool mixed = (mode == ModeNumeric && nextMode == ModeAlphanumeric)
            || (mode == ModeAlphanumeric && nextMode == ModeNumeric);
        const int length = segmentLengths[i];
        const int nextLength = segmentLengths[i + 1];
        const int joined = SegmentBitCount(ModeAlphanumeric, length + nextLength, group);
        if (!mixed || SegmentBitCount(mode, length, group) + SegmentBitCount(nextMode, nextLength, group) <= joined) {
            ++i;
            continue;
        }

        // front: moves the current segment into a preceding byte segment instead. Its cost is
        // compared with the alphanumeric join plus the byte segment left as it is.
        bool front = i > 0 && segmentModes[i - 1] == ModeByte;
        int frontCost = 0;
        if (front) {
            const int before = segmentLengths[i - 1];
            frontCost = SegmentBitCount(ModeByte, before + length, group)
                + SegmentBitCount(nextMode, nextLength, group);
            front = frontCost <= joined + SegmentBitCount(ModeByte, before, group);
        }
        // behind is the mirror case: the next segment goes into a following byte segment.
        bool behind = i + 2 < segmentCount && segmentModes[i + 2] == ModeByte;
        int behindCost = 0;
        if (behind) {
            const int after = segmentLengths[i + 2];
            behindCost = SegmentBitCount(mode, length, group)
                + SegmentBitCount(ModeByte, nextLength + after, group);
            behind = behindCost <= joined + SegmentBitCount(ModeByte, after, group);
        }

        // When both byte options cost the same, behind is taken.
        if (front && (!behind || frontCost < behindCost)) {
            AppendSegmentTo(i - 1);
        } else if (behind) {
            // The next segment is marked byte before the following byte segment is joined into it,
            // so the merged segment keeps byte mode.
            segmentModes[i + 1] = ModeByte;
            AppendSegmentTo(i + 1);
        } else {
            // Joins the pair as alphanumeric and also swallows alphanumeric neighbours on both
            // sides, since two adjacent segments of one mode would only add a header.
            if (i + 2 < segmentCount && segmentModes[i + 2] == ModeAlphanumeric)
                AppendSegmentTo(i + 1);
            AppendSegmentTo(i);
            segmentModes[i] = ModeAlphanumeric;
            if (i > 0 && segmentModes[i - 1] == ModeAlphanumeric)
                AppendSegmentTo(i - 1);
        }
    }
}

void QrCodeEncoder::JoinIntoByteSegments(int group)
{
    // A byte segment's header is 4 mode bits plus the count width. It is saved once for each
    // neighbouring byte segment that a join absorbs.
    const int byteHeaderBits = 4 + CountIndicatorBits[group][ModeByte];
    for (int i = 0; i + 1 < segmentCount;) {
        const bool byteBefore = i > 0 && segmentModes[i - 1] == ModeByte;
        const bool byteAfter = i + 2 < segmentCount && segmentModes[i + 2] == ModeByte;
        const int separate = SegmentBitCount(segmentModes[i], segmentLengths[i], group)
            + SegmentBitCount(segmentModes[i + 1], segmentLengths[i + 1], group);
        // joined prices the two as one byte segment, credited with the headers of adjacent byte
        // segments that would merge into it.
        const int joined = SegmentBitCount(ModeByte, segmentLengths[i] + segmentLengths[i + 1], group)
            - (byteBefore ? byteHeaderBits : 0) - (byteAfter ? byteHeaderBits : 0);
        if (joined >= separate) {
            ++i;
            continue;
        }
        int first = i;
        if (byteBefore) {
            AppendSegmentTo(i - 1);
            first = i - 1;
        }
        const int second = first + 1;
        if (second + 1 < segmentCount && segmentModes[second + 1] == ModeByte)
            AppendSegmentTo(second);
        AppendSegmentTo(first);
        segmentModes[first] = ModeByte;
        // Steps back one so the grown byte segment is compared with the segment before it.
        i = first > 0 ? first - 1 : 0;
    }
}

// Joins the segment after `target` into it.
void QrCodeEncoder::AppendSegmentTo(int target)
{
    // Shifts both arrays left by one from target + 2; target must be below segmentCount - 1.
    segmentLengths[target] += segmentLengths[target + 1];
    const int moved = segmentCount - target - 2;
    memmove(segmentModes + target + 1, segmentModes + target + 2, size_t(moved) * sizeof segmentModes[0]);
    memmove(segmentLengths + target + 1, segmentLengths + target + 2, size_t(moved) * sizeof segmentLengths[0]);
    --segmentCount;
}

bool QrCodeEncoder::WriteSegment(const uint8_t *data, int mode, int length, int group)
{
    static const int modeIndicators[4] = {0x1, 0x2, 0x4, 0x8};
    // Kanji lengths are in bytes, but the count indicator counts characters of two bytes each.
    const int count = mode == ModeKanji ? length / 2 : length;
    if (!AppendBits(modeIndicators[mode], 4) || !AppendBits(count, CountIndicatorBits[group][mode]))
        return false;
    switch (mode) {
    case ModeNumeric:
        // Digits go in groups of three as 10 bits, with a last group of two as 7 bits or one as 4
        // bits: "12345" writes 123 in 10 bits and 45 in 7.
        for (int i = 0; i < length; i += 3) {
            const int digits = length - i < 3 ? length - i : 3;
            int value = 0;
            for (int k = 0; k < digits; ++k)
                value = value * 10 + (data[i + k] - '0');
            if (!AppendBits(value, digits * 3 + 1))
                return false;
        }
        return true;
    case ModeAlphanumeric:
        // Pairs become first * 45 + second in 11 bits, and an odd last character takes 6 bits.
        // "AC-" writes 10 * 45 + 12 = 462, then 41.
        for (int i = 0; i < length; i += 2) {
            const bool pair = i + 1 < length;
            const int value = pair ? AlphanumericValue(data[i]) * 45 + AlphanumericValue(data[i + 1])
                                   : AlphanumericValue(data[i]);
            if (!AppendBits(value, pair ? 11 : 6))
                return false;
        }
        return true;
    case ModeKanji:
        for (int i = 0; i + 1 < length; i += 2) {
            if (!AppendBits(KanjiValue(data[i], data[i + 1]), 13))
                return false;
        }
        return true;
    default:
        for (int i = 0; i < length; ++i) {
            if (!AppendBits(data[i], 8))
                return false;
        }
        return true;
    }
}

int QrCodeEncoder::SegmentBitCount(int mode, int length, int group)
{
    // Prices exactly what WriteSegment writes, header included. Numeric remainders of one and two
    // digits cost 4 and 7 bits, so 7 digits need 2 * 10 + 4 = 24 data bits.
    static const int numericRemainderBits[3] = {0, 4, 7};
    int dataBits = 0;
    switch (mode) {
    case ModeNumeric:
        dataBits = 10 * (length / 3) + numericRemainderBits[length % 3];
        break;
    case ModeAlphanumeric:
        dataBits = 11 * (length / 2) + 6 * (length % 2);
        break;
    case ModeKanji:
        dataBits = 13 * (length / 2);
        break;
    default:
        dataBits = 8 * length;
        break;
    }
    return 4 + CountIndicatorBits[group][mode] + dataBits;
}

bool QrCodeEncoder::AppendBits(int value, int bitCount)
{
    // A value that does not fit leaves the stream untouched, and the false makes the whole group
    // fail in ChooseVersion.
    if (dataBitCount + bitCount > MaxDataBits)
        return false;
    // Writes the value's low bitCount bits most significant first, filling each byte from bit 7
    // down.
    for (int bit = bitCount - 1; bit >= 0; --bit, ++dataBitCount) {
        if ((value >> bit) & 1)
            dataCodewords[dataBitCount / 8] |= uint8_t(0x80 >> (dataBitCount % 8));
    }
    return true;
}

bool QrCodeEncoder::IsDigit(uint8_t c)
{
    return c >= '0' && c <= '9';
}

bool QrCodeEncoder::IsAlphanumericChar(uint8_t c)
{
    return AlphanumericValue(c) >= 0;
}

bool QrCodeEncoder::IsShiftJisKanjiPair(uint8_t first, uint8_t second)
{
    // Accepts lead bytes 0x81-0x9F and 0xE0-0xEB with a second byte of at least 0x40. The second
    // byte is also capped only after the last lead byte of each range.
    if (second < 0x40)
        return false;
    if (first >= 0x81 && first <= 0x9F)
        return first != 0x9F || second <= 0xFC;
    if (first >= 0xE0 && first <= 0xEB)
        return first != 0xEB || second <= 0xBF;
    return false;
}

// 0-44 for the alphanumeric characters, -1 for any other byte.
int QrCodeEncoder::AlphanumericValue(uint8_t c)
{
    static const char symbols[] = " $%*+-./:";
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    // strchr would match the terminating NUL of symbols for c == 0, so zero is excluded first. The
    // nine symbols map to 36-44 in string order.
    const char *found = c != 0 ? strchr(symbols, c) : nullptr;
    return found ? int(found - symbols) + 36 : -1;
}

int QrCodeEncoder::KanjiValue(uint8_t first, uint8_t second)
{
    // Subtracts the base of the code's range, then packs the high byte times 0xC0 plus the low
    // byte. 0x935F gives 0x121F, so 0x12 * 0xC0 + 0x1F = 3487, within 13 bits.
    const int code = (first << 8) | second;
    const int offset = code - (code <= 0x9FFC ? 0x8140 : 0xC140);
    return (offset >> 8) * 0xC0 + (offset & 0xFF);
}

void QrCodeEncoder::AppendTerminatorAndPadding()
{
    // The stream is zero-filled, so the terminator bits are already in place.
    const int capacity = DataCodewordCount(version, level);
    // Capacity 19 with 100 data bits leaves 52 spare, so all 4 terminator bits fit and padding
    // starts at codeword 13. With 150 bits only 2 terminator bits fit, 152 bits fill all 19
    // codewords, and no pad byte is written.
    const int spareBits = 8 * capacity - dataBitCount;
    const int terminatorBits = spareBits < 4 ? spareBits : 4;
    const int firstPad = (dataBitCount + terminatorBits + 7) / 8;
    for (int i = firstPad; i < capacity; ++i)
        dataCodewords[i] = (i - firstPad) % 2 == 0 ? 0xEC : 0x11;
}

void QrCodeEncoder::BuildCodewordSequence()
{
    const int blocks = ErrorCorrectionBlocks[level][version];
    const int ecLength = EcCodewordsPerBlock[level][version];
    codewordCount = TotalCodewords[version];
    // Blocks that do not split evenly: version 5 at Q has 134 codewords in 4 blocks with 18
    // error-correction codewords each. That gives 2 short blocks of 15 data codewords and 2 long
    // ones of 16, 62 data codewords in all.
    const int shortBlocks = blocks - codewordCount % blocks;
    const int shortData = codewordCount / blocks - ecLength;
    const int dataCount = codewordCount - blocks * ecLength;

    int offset = 0;
    for (int block = 0; block < blocks; ++block) {
        const int blockData = shortData + (block < shortBlocks ? 0 : 1);
        for (int c = 0; c < blockData; ++c) {
            // Interleaves by codeword index: codeword c of each block goes to c * blocks + block,
            // and the extra last codewords of the long blocks follow all of those. In the example,
            // block 2's sixteenth codeword lands at 15 * 4 + 2 - 2 = 60.
            const int position = c < shortData ? c * blocks + block : shortData * blocks + block - shortBlocks;
            allCodewords[position] = dataCodewords[offset + c];
        }
        // The block's error-correction codewords are interleaved the same way, after all dataCount
        // data codewords.
        ComputeErrorCorrection(dataCodewords + offset, blockData, ecLength);
        for (int c = 0; c < ecLength; ++c)
            allCodewords[dataCount + c * blocks + block] = workArea[blockData + c];
        offset += blockData;
    }
}

// Leaves the block's error-correction codewords in the work area after its data.
void QrCodeEncoder::ComputeErrorCorrection(const uint8_t *data, int dataLength, int ecLength)
{
    const uint8_t *generator = Field.generators[ecLength];
    // Divides data times x^ecLength by the generator; the remainder left in the zeroed tail is the
    // error-correction block. generator[0] is 1, so the leading term would cancel, and it is never
    // read again.
    memcpy(workArea, data, size_t(dataLength));
    memset(workArea + dataLength, 0, size_t(ecLength));
    for (int i = 0; i < dataLength; ++i) {
        const uint8_t factor = workArea[i];
        // A zero factor adds nothing and has no logarithm.
        if (factor == 0)
            continue;
        const int factorLog = Field.logarithm[factor];
        for (int k = 1; k <= ecLength; ++k) {
            if (generator[k] != 0)
                workArea[i + k] ^= Field.exponent[(Field.logarithm[generator[k]] + factorLog) % 255];
        }
    }
}

void QrCodeEncoder::BuildMatrix()
{
    // Function patterns go first so PlaceCodewords can skip them. Format modules are reserved
    // light and written for real once the mask is known.
    memset(modules, 0, sizeof modules);
    PlaceFunctionPatterns();
    PlaceCodewords();
    if (maskNumber < 0) {
        PrepareMaskEvaluation();
        int lowest = INT_MAX;
        for (int mask = 0; mask < 8; ++mask) {
            const int penalty = MaskPenalty(mask);
            // The strict < keeps the lowest-numbered mask among equal penalties.
            if (penalty < lowest) {
                lowest = penalty;
                maskNumber = mask;
            }
        }
    }
    ApplyMask(maskNumber);
    PlaceFormatInformation(maskNumber);
    // Collapses the flag bytes into plain 0/1 modules, which is all the grid holds afterwards.
    for (int x = 0; x < symbolSize; ++x) {
        for (int y = 0; y < symbolSize; ++y)
            modules[x][y] = IsDarkModule(x, y) ? 1 : 0;
    }
}

void QrCodeEncoder::PlaceFunctionPatterns()
{
    PlaceFinderPattern(0, 0);
    PlaceFinderPattern(symbolSize - 7, 0);
    PlaceFinderPattern(0, symbolSize - 7);
    // Reserves the format modules and the dark module as function modules before any codeword is
    // placed.
    PlaceFormatBits(0);
    if (version >= 7)
        PlaceVersionInformation();
    const uint8_t *centres = AlignmentCentres[version];
    // Index -1 stands for coordinate 6, so every pair from {6} plus the table's centres is tried.
    // Centres on a finder pattern are skipped, so version 2 (size 25) places only the pattern at
    // 18,18.
    for (int i = -1; i < 7 && (i < 0 || centres[i] != 0); ++i) {
        for (int k = -1; k < 7 && (k < 0 || centres[k] != 0); ++k)
            PlaceAlignmentPatternIfFree(i < 0 ? 6 : centres[i], k < 0 ? 6 : centres[k]);
    }
    // Placed last, along row and column 6 between the separators. Where timing crosses an
    // alignment centred on an even coordinate, both agree on each colour.
    PlaceTimingPatterns();
}

// The finder pattern with its light separator, clipped to the symbol.
void QrCodeEncoder::PlaceFinderPattern(int left, int top)
{
    // Covers the 9x9 square from one module before to one after the 7x7 pattern. The ring at -1
    // and 7 is light, and parts that fall outside the grid at the symbol's edges are skipped.
    for (int dy = -1; dy <= 7; ++dy) {
        for (int dx = -1; dx <= 7; ++dx) {
            const int x = left + dx;
            const int y = top + dy;
            if (x < 0 || y < 0 || x >= symbolSize || y >= symbolSize)
                continue;
            const bool inside = dx >= 0 && dx < 7 && dy >= 0 && dy < 7;
            SetFunctionModule(x, y, inside && (FinderRows[dy] >> (6 - dx)) & 1);
        }
    }
}

void QrCodeEncoder::PlaceAlignmentPattern(int centreX, int centreY)
{
    for (int dy = 0; dy < 5; ++dy) {
        for (int dx = 0; dx < 5; ++dx)
            SetFunctionModule(centreX - 2 + dx, centreY - 2 + dy, (AlignmentRows[dy] >> (4 - dx)) & 1);
    }
}

void QrCodeEncoder::PlaceAlignmentPatternIfFree(int centreX, int centreY)
{
    // modules is indexed [x][y] throughout. A centre already on a function module means the
    // pattern would overlap a finder.
    if (!(modules[centreX][centreY] & FunctionFlag))
        PlaceAlignmentPattern(centreX, centreY);
}

void QrCodeEncoder::PlaceTimingPatterns()
{
    // Runs from 8 to size - 9, between the finders' separators; even positions are dark.
    for (int p = 8; p <= symbolSize - 9; ++p) {
        SetFunctionModule(p, 6, p % 2 == 0);
        SetFunctionModule(6, p, p % 2 == 0);
    }
}

void QrCodeEncoder::PlaceVersionInformation()
{
    int remainder = version;
    // Remainder of version * x^12 by 0x1F25. Each step shifts left and XORs in the divisor when
    // bit 12 appears, so the result stays within 12 bits beside the 6-bit version.
    for (int i = 0; i < 12; ++i)
        remainder = (remainder << 1) ^ ((remainder >> 11) * 0x1F25);
    const int bits = (version << 12) | (remainder & 0xFFF);
    for (int i = 0; i < 18; ++i) {
        const bool dark = (bits >> i) & 1;
        // Bit i goes to column size - 11 + i % 3, row i / 3 near the top-right corner, and to the
        // transposed place near the bottom-left.
        const int along = symbolSize - 11 + i % 3;
        SetFunctionModule(along, i / 3, dark);
        SetFunctionModule(i / 3, along, dark);
    }
}

void QrCodeEncoder::PlaceCodewords()
{
    const int totalBits = codewordCount * 8;
    int bitIndex = 0;
    // Walks two-column strips from the right edge. A strip that would start at column 6, the
    // vertical timing line, starts at 5 instead, so the last strips are 5-4, 3-2 and 1-0.
    for (int right = symbolSize - 1; right >= 1; right -= 2) {
        if (right == 6)
            right = 5;
        // The first strip (right = 4 * version + 16) runs upward and each next one reverses; the
        // formula keeps this across the shift, so 7 goes up, 5 down, 3 up and 1 down.
        const bool upward = ((right + 1) & 2) == 0;
        for (int step = 0; step < symbolSize; ++step) {
            const int y = upward ? symbolSize - 1 - step : step;
            for (int x = right; x >= right - 1; --x) {
                if (modules[x][y] & FunctionFlag)
                    continue;
                // Modules after the last codeword bit stay light.
                if (bitIndex < totalBits && (allCodewords[bitIndex / 8] >> (7 - bitIndex % 8)) & 1)
                    modules[x][y] |= DataBitFlag;
                ++bitIndex;
            }
        }
    }
}

void QrCodeEncoder::ApplyMask(int mask)
{
    for (int x = 0; x < symbolSize; ++x) {
        for (int y = 0; y < symbolSize; ++y) {
            uint8_t &module = modules[x][y];
            // Clearing first lets a mask be applied again. The masked flag then holds the data bit
            // XOR the pattern for each non-function module.
            module &= uint8_t(~MaskedFlag);
            if (module & FunctionFlag)
                continue;
            if (bool(module & DataBitFlag) != bool(MaskPatternCells.cells[mask][y % 12][x % 12]))
                module |= MaskedFlag;
        }
    }
}

void QrCodeEncoder::PlaceFormatInformation(int mask)
{
    // Five bits of level and mask, a 10-bit remainder by 0x537 computed as for the version bits,
    // then all 15 bits XOR 0x5412.
    const int data = (FormatLevelBits[level] << 3) | mask;
    int remainder = data;
    for (int i = 0; i < 10; ++i)
        remainder = (remainder << 1) ^ ((remainder >> 9) * 0x537);
    PlaceFormatBits(((data << 10) | (remainder & 0x3FF)) ^ 0x5412);
}

// Both copies of the 15 format bits (bit 0 the least significant) and the dark module.
void QrCodeEncoder::PlaceFormatBits(int bits)
{
    // The first copy wraps the top-left finder: bits 0-5 at column 8, rows 0-5; bits 6-7 at rows
    // 7-8, past the timing row; bit 8 at column 7; bits 9-14 along row 8 from column 5 to 0. The
    // second copy puts bits 0-7 along row 8 from the right edge inward and bits 8-14 down column 8
    // to the bottom.
    for (int i = 0; i < 15; ++i) {
        const bool dark = (bits >> i) & 1;
        if (i < 6)
            SetFunctionModule(8, i, dark);
        else if (i < 8)
            SetFunctionModule(8, i + 1, dark);
        else if (i == 8)
            SetFunctionModule(7, 8, dark);
        else
            SetFunctionModule(14 - i, 8, dark);

        if (i < 8)
            SetFunctionModule(symbolSize - 1 - i, 8, dark);
        else
            SetFunctionModule(8, symbolSize - 15 + i, dark);
    }
    // (8, size - 8) is dark whatever the format bits are.
    SetFunctionModule(8, symbolSize - 8, true);
}

void QrCodeEncoder::SetFunctionModule(int x, int y, bool dark)
{
    // Overwrites the whole byte, dropping any data or mask flag.
    modules[x][y] = uint8_t(FunctionFlag | (dark ? FunctionDarkFlag : 0));
}

bool QrCodeEncoder::IsDarkModule(int x, int y) const
{
    // Data modules count by their masked flag and function modules by their own colour; a data
    // module's raw bit alone is ignored.
    return modules[x][y] & (MaskedFlag | FunctionDarkFlag);
}

// The modules before masking, once for all eight masks.
void QrCodeEncoder::PrepareMaskEvaluation()
{
    // Must run after PlaceCodewords. It records each module's unmasked colour, and which modules a
    // mask may flip, as row and column bitsets that MaskPenalty combines with each pattern.
    memset(unmaskedRows, 0, sizeof unmaskedRows);
    memset(unmaskedColumns, 0, sizeof unmaskedColumns);
    memset(maskableRows, 0, sizeof maskableRows);
    memset(maskableColumns, 0, sizeof maskableColumns);
    for (int x = 0; x < symbolSize; ++x) {
        for (int y = 0; y < symbolSize; ++y) {
            StoreUnmaskedModule(x, y);
            if (!(modules[x][y] & FunctionFlag)) {
                maskableRows[y][x / 64] |= uint64_t(1) << (x % 64);
                maskableColumns[x][y / 64] |= uint64_t(1) << (y % 64);
            }
        }
    }
}

void QrCodeEncoder::StoreUnmaskedModule(int x, int y)
{
    const uint8_t module = modules[x][y];
    // Function modules keep their own colour, and data modules use the raw data bit.
    const bool dark = module & ((module & FunctionFlag) ? FunctionDarkFlag : DataBitFlag);
    const uint64_t rowBit = uint64_t(1) << (x % 64);
    const uint64_t columnBit = uint64_t(1) << (y % 64);
    if (dark) {
        unmaskedRows[y][x / 64] |= rowBit;
        unmaskedColumns[x][y / 64] |= columnBit;
    } else {
        unmaskedRows[y][x / 64] &= ~rowBit;
        unmaskedColumns[x][y / 64] &= ~columnBit;
    }
}

int QrCodeEncoder::MaskPenalty(int mask)
{
    // The format information depends on the mask: it lies in row 8 and column 8.
    PlaceFormatInformation(mask);
    // Row 8 and column 8 are stored again with this mask's format bits, replacing the previous
    // mask's.
    for (int p = 0; p < symbolSize; ++p) {
        StoreUnmaskedModule(p, 8);
        StoreUnmaskedModule(8, p);
    }
    for (int index = 0; index < symbolSize; ++index) {
        const uint64_t *rowPattern = MaskPatternLines.rows[mask][index % 12];
        const uint64_t *columnPattern = MaskPatternLines.columns[mask][index % 12];
        for (int w = 0; w < LineWords; ++w) {
            // Masked line = unmasked XOR (maskable AND pattern). Function modules and positions
            // past the symbol are never flipped, so bits past symbolSize stay zero, which the
            // popcounts rely on.
            maskedRows[index][w] = unmaskedRows[index][w] ^ (maskableRows[index][w] & rowPattern[w]);
            maskedColumns[index][w] = unmaskedColumns[index][w] ^ (maskableColumns[index][w] & columnPattern[w]);
        }
    }
    int penalty = BlockAndBalancePenalty();
    for (int index = 0; index < symbolSize; ++index)
        penalty += LinePenalty(maskedRows[index], symbolSize) + LinePenalty(maskedColumns[index], symbolSize);
    return penalty;
}

// 2x2 blocks of one colour, and the balance of dark and light modules.
int QrCodeEncoder::BlockAndBalancePenalty() const
{
    // Scores 3 points per single-colour 2x2 block, counting overlapping blocks separately, plus 10
    // for each full 5 percent that the light share is away from half.
    const int size = symbolSize;
    int blocks = 0;
    int dark = 0;
    for (int y = 0; y < size; ++y) {
        const uint64_t *row = maskedRows[y];
        for (int w = 0; w < LineWords; ++w)
            dark += __builtin_popcountll(row[w]);
        if (y + 1 == size)
            continue;
        const uint64_t *next = maskedRows[y + 1];
        for (int w = 0; w < LineWords; ++w) {
            const uint64_t carry = w + 1 < LineWords ? 1 : 0;
            // rowRight bit p is module p + 1, pulled across word boundaries from the next word.
            // same then marks each x where the 2x2 square at (x, y) is all one colour.
            const uint64_t rowRight = (row[w] >> 1) | (carry ? row[w + 1] << 63 : 0);
            const uint64_t nextRight = (next[w] >> 1) | (carry ? next[w + 1] << 63 : 0);
            uint64_t same = ~(row[w] ^ next[w]) & ~(row[w] ^ rowRight) & ~(next[w] ^ nextRight);
            // Blocks start at x = 0 .. size - 2.
            const int first = w * 64;
            const int last = std::min(size - 2, first + 63);
            if (last < first)
                continue;
            // Bits for x above size - 2 would compare against modules past the edge, so they are
            // cut off.
            if (last - first < 63)
                same &= (uint64_t(1) << (last - first + 1)) - 1;
            blocks += __builtin_popcountll(same);
        }
    }
    const int total = size * size;
    const int light = total - dark;
    // Size 21: 441 modules with 200 light gives 100 * 200 / 441 = 45 percent, and |50 - 45| / 5 =
    // 1, so 10 points.
    return 3 * blocks + 10 * (std::abs(50 - 100 * light / total) / 5);
}

// Runs of one colour and finder-like patterns (dark runs 1:1:3:1:1 between light ones, with four
// light modules on at least one side) along one row or column; outside the symbol counts as light.
int QrCodeEncoder::LinePenalty(const uint64_t *line, int length)
{
    // Bit p of a change word is set where module p differs from module p - 1; a change is put
    // right after the last module so that the last run ends too.
    uint64_t changes[LineWords];
    for (int w = 0; w < LineWords; ++w) {
        // Module 0 is compared with itself, so no change is reported at position 0 and the first
        // run starts there.
        const uint64_t previous = (line[w] << 1) | (w > 0 ? line[w - 1] >> 63 : (line[0] & 1));
        changes[w] = line[w] ^ previous;
    }
    const int endWord = length / 64;
    // For length 21, this keeps bits 0-20 and sets bit 21.
    changes[endWord] &= (uint64_t(1) << (length % 64)) - 1;
    changes[endWord] |= uint64_t(1) << (length % 64);
    int runs[MaxSymbolSize];
    int runCount = 0;
    int penalty = 0;
    int start = 0;
    for (int w = 0; w <= endWord; ++w) {
        for (uint64_t bits = changes[w]; bits != 0; bits &= bits - 1) {
            const int p = w * 64 + __builtin_ctzll(bits);
            const int run = p - start;
            // Runs of five or more score run - 2: 3 for five and 4 for six.
            if (run >= 5)
                penalty += run - 2;
            runs[runCount++] = run;
            start = p;
        }
    }
    // Runs alternate colours, so the dark runs sit at every other index, starting at 0 or 1
    // depending on module 0.
    const int firstDark = (line[0] & 1) ? 0 : 1;
    for (int i = firstDark; i + 4 < runCount; i += 2) {
        if (runs[i] != 1 || runs[i + 1] != 1 || runs[i + 2] != 3 || runs[i + 3] != 1 || runs[i + 4] != 1)
            continue;
        // i <= 1 means the run before is missing or is the leading light run, which joins the
        // light outside and so counts as wide. The end of the line is treated the same way.
        const bool wideBefore = i <= 1 || runs[i - 1] >= 4;
        const bool wideAfter = i + 6 >= runCount || runs[i + 5] >= 4;
        // Each match adds 40 once, even with wide light on both sides.
        if (wideBefore || wideAfter)
            penalty += 40;
    }
    return penalty;
}
