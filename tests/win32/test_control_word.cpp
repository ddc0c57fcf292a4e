// The x87 control word on Windows. The system hands a thread 53-bit precision
// (0x027F); what the process's main thread sees depends on its C run-time.
// Either way the programs set the working word themselves, and the digits of
// the coil 16, 7, 9 show whether they did: with a 53-bit significand the last
// digit would be a 2.
#include "arith/FloatingPointEnvironment.h"
#include "calc/Coil.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>

namespace {

constexpr unsigned short windowsThreadDefault = 0x027F; // 53-bit, all masked
constexpr unsigned short workingWord = 0x037F;          // 64-bit, all masked

unsigned short atMainEntry = 0;

const numtext::DecimalSeparator comma = numtext::DecimalSeparator::fromLocaleText(",");

DWORD WINAPI recordControlWord(void* out)
{
    *static_cast<unsigned short*>(out) = arith::x87ControlWord();
    return 0;
}

unsigned short freshThreadControlWord()
{
    unsigned short word = 0;
    HANDLE thread = CreateThread(nullptr, 0, recordControlWord, &word, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    return word;
}

void setControlWord(unsigned short word)
{
    asm volatile("fldcw %0" : : "m"(word));
}

} // namespace

TEST(ControlWord, StartsAsTheSystemAndTheRunTimeLeaveIt)
{
    const unsigned short thread = freshThreadControlWord();
    std::printf("control word: main thread at entry 0x%04X, new thread 0x%04X\n", atMainEntry,
                thread);
    EXPECT_EQ(thread, windowsThreadDefault);
    // MinGW-w64's start-up code resets the unit (FNINIT); a program cannot
    // rely on it, so it sets the word itself.
    EXPECT_TRUE(atMainEntry == windowsThreadDefault || atMainEntry == workingWord)
        << std::hex << atMainEntry;
}

TEST(ControlWord, StartupEnvironmentGivesTheExtendedDigits)
{
    setControlWord(windowsThreadDefault);
    EXPECT_EQ(calc::coilCalculation("16", "7", "9", comma), "2,96228571428572")
        << "53-bit precision no longer changes the last digit: the case proves nothing";

    arith::setStartupFloatingPointEnvironment();
    EXPECT_EQ(arith::x87ControlWord(), workingWord);
    EXPECT_EQ(calc::coilCalculation("16", "7", "9", comma), "2,96228571428571");
}

int main(int argc, char** argv)
{
    atMainEntry = arith::x87ControlWord();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
