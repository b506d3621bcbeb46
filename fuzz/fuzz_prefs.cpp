// Feeds random bytes to the "Prefs.Dat" reader as the text of the file: every
// option it gives is one of its option's codes, the custom-load flag follows
// the live load type, and what Save Preferences would write for them reads
// back as the same options.
#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "design/iowa.h"
#include "iowa/prefs.h"

namespace {

IOWA Read(const QByteArray& text)
{
    QByteArray bytes = text;
    QBuffer in(&bytes);
    if (!in.open(QIODevice::ReadOnly)) std::abort();
    IOWA d{};
    // Off every value the read may give, so that a field it leaves alone shows.
    d.OptionIndex.fill(77);
    d.CustomLoadFlag = 5;
    ReadPreferencesFrom(in, d);
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const IOWA read = Read(text);
    for (int k = 1; k <= NumOptions; ++k) {
        if (!OptionCodeValid(k, read.Opt(k))) std::abort();
    }
    if (read.CustomLoadFlag != (read.Opt(OptLiveLoadType) == 6 ? 1 : 0)) std::abort();

    const QByteArray saved = PreferencesText(read);
    if (saved.count("\r\n") != NumOptions || !saved.endsWith("\r\n")) std::abort();
    const IOWA back = Read(saved);
    if (back.OptionIndex != read.OptionIndex || back.CustomLoadFlag != read.CustomLoadFlag) std::abort();
    return 0;
}
