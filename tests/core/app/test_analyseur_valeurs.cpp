// Les entiers des fichiers texte : lus comme la lecture décimale de Qt les lit, bornes comprises.

#include "core/app/AnalyseurValeurs.h"
#include <gtest/gtest.h>

TEST(AnalyseurValeurs, EntiersLusCommeParQtEntreLeursBornes)
{
    // The tokens cover signs, leading zeros, both 16-bit limits and one step beyond, mixed and
    // repeated signs, empty and sign-only input, letters, an exponent, a decimal point, hex, a
    // digit from another script and 64-bit overflow. Each token is judged against Qt, not against
    // a hand-written expectation.
    const char *jetons[] = {"0",
                            "42",
                            "-7",
                            "+5",
                            "0007",
                            "-0",
                            "+0",
                            "32767",
                            "-32768",
                            "32768",
                            "+-5",
                            "-+5",
                            "++5",
                            "--5",
                            "+",
                            "-",
                            "",
                            "12a",
                            "a12",
                            "1e3",
                            "5-",
                            "1.0",
                            "0x1F",
                            "٣",
                            "99999999999999999999",
                            "-99999999999999999999"};
    for (const char *jeton : jetons) {
        SCOPED_TRACE(jeton);
        bool ok = false;
        // Qt's decimal parse of the byte view is the reference. When it succeeds and lands in
        // [-32768, 32767], EntierDans must return the same value; otherwise it must return
        // nothing. For example, "32768" parses but is out of range, so nullopt is expected.
        const qlonglong qt = QByteArrayView(jeton).toLongLong(&ok);
        const std::optional<int> lu = AnalyseurValeurs::EntierDans(jeton, -32768, 32767);
        if (ok && qt >= -32768 && qt <= 32767) {
            EXPECT_EQ(lu, std::optional<int>(int(qt)));
        } else {
            EXPECT_EQ(lu, std::nullopt);
        }
    }
    // Both bounds are inclusive: with the range 1..10, "10" is accepted, while "11" and "0" fall
    // just outside it.
    EXPECT_EQ(AnalyseurValeurs::EntierDans("10", 1, 10), 10);
    EXPECT_EQ(AnalyseurValeurs::EntierDans("11", 1, 10), std::nullopt);
    EXPECT_EQ(AnalyseurValeurs::EntierDans("0", 1, 10), std::nullopt);
}
