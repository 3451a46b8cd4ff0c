// Encodes the same 10,000 texts with Cordane's QR Code encoder and with libqrencode, level M,
// automatic version and mask, and prints the encodes per second of each from the same run.
//
//   bench_qrcode [rounds]     (default 3 rounds; the best round of each encoder is shown)

#include "qrcodeencoder.h"

#include <qrencode.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace bench_qrcode {

// Four kinds of text are built, so the set holds 4 × 2500 = 10,000 texts.
constexpr int TextsPerKind = 2500;

// Picks each character by taking the generator's next output modulo the alphabet's length, so the
// same generator state always yields the same text; a length of 0 gives an empty string.
std::string randomText(std::mt19937 &random, const char *alphabet, int length)
{
    const int size = int(std::char_traits<char>::length(alphabet));
    std::string text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text += alphabet[random() % size];
    return text;
}

// Short URLs, 200-character texts, numeric strings and payloads that need version 40.
std::vector<std::string> benchmarkTexts()
{
    static const char lower[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static const char prose[] = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789,.;:-";
    static const char digits[] = "0123456789";
    // A fixed seed makes every run, and both encoders within a run, see exactly the same texts.
    std::mt19937 random(20261214);
    std::vector<std::string> texts;
    for (int i = 0; i < TextsPerKind; ++i)
        texts.push_back("https://quelt.example/d/" + randomText(random, lower, 8 + int(random() % 16)));
    for (int i = 0; i < TextsPerKind; ++i)
        texts.push_back(randomText(random, prose, 200));
    for (int i = 0; i < TextsPerKind; ++i)
        texts.push_back(randomText(random, digits, 10 + int(random() % 200)));
    for (int i = 0; i < TextsPerKind; ++i)
        texts.push_back(randomText(random, prose, 2200 + int(random() % 100)));
    return texts;
}

double cordaneRate(const std::vector<std::string> &texts)
{
    // The encoder is made once, before the clock starts, and reused for every text.
    auto encoder = std::make_unique<QrCodeEncoder>();
    const auto start = std::chrono::steady_clock::now();
    for (const std::string &text : texts) {
        // Any refusal ends the program with status 1, so a failed encode never counts toward the
        // rate.
        if (!encoder->EncodeQrCode(QrCodeEncoder::LevelM, 0, true, -1, text.c_str(), int(text.size()))) {
            std::fprintf(stderr, "Cordane encoder refused a text of %zu bytes\n", text.size());
            std::exit(1);
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Rate is texts over seconds; for example, 10,000 texts in 0.5 s give 20,000 encodes per
    // second.
    return texts.size() / elapsed.count();
}

double libqrencodeRate(const std::vector<std::string> &texts)
{
    const auto start = std::chrono::steady_clock::now();
    for (const std::string &text : texts) {
        // Version 0 lets libqrencode choose the version; the 8-bit hint and case-sensitive flag 1
        // encode the text as raw bytes.
        QRcode *symbol = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
        if (!symbol) {
            std::fprintf(stderr, "libqrencode refused a text of %zu bytes\n", text.size());
            std::exit(1);
        }
        // Each symbol is freed at once, so memory does not grow across the 10,000 encodes.
        QRcode_free(symbol);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return texts.size() / elapsed.count();
}

} // namespace bench_qrcode

int main(int argc, char **argv)
{
    // A missing, zero, negative or non-numeric argument falls back to 3 rounds, since atoi gives 0
    // for non-numeric text.
    const int rounds = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 3;
    const std::vector<std::string> texts = bench_qrcode::benchmarkTexts();
    double cordane = 0.0;
    double reference = 0.0;
    // Rounds alternate the two encoders and keep each one's highest rate.
    for (int round = 0; round < rounds; ++round) {
        cordane = std::max(cordane, bench_qrcode::cordaneRate(texts));
        reference = std::max(reference, bench_qrcode::libqrencodeRate(texts));
    }
    std::printf("%zu texts (short URLs, 200-character texts, numeric strings, version-40 payloads), level M\n",
                texts.size());
    std::printf("%-24s %10s\n", "encoder", "encodes/s");
    std::printf("%-24s %10.0f\n", "QrCodeEncoder", cordane);
    std::printf("%-24s %10.0f\n", "libqrencode", reference);
    // A ratio above 1 means the first encoder was faster; for example, 30,000 against 20,000
    // prints 1.50.
    std::printf("ratio %.2f\n", cordane / reference);
    return 0;
}
