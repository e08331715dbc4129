/*
 * Covers several small helpers: typed reads from analytics values, type tests and cloning, parent
 * directory creation, rounding of money, and the text report made from an exception. The tests are
 * independent of each other. The report test is the largest: it compares exact text, line endings
 * included, first for a plain exception and then for a nested one.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/platform/StackTrace.h"
#include "framework/ExceptionExtensions.h"
#include "framework/FileExtensions.h"
#include "framework/Money.h"
#include "framework/ObjectExtensions.h"
#include "framework/utils/ObjectExtensions.h"
#include "support/TempDir.h"

using Norvane::Framework::Analytics::EmptyValue;
using Norvane::Framework::Analytics::ParameterValue;
namespace Utils = Norvane::Framework::Utils;

TEST(ValueTests, KindsAndOutputs) {
    // The starting values differ from what a failed read leaves behind (0, empty, false), so a
    // helper that forgets to reset its output is caught.
    int i = -1;
    float f = -1;
    std::string s = "x";
    bool b = true;
    EXPECT_TRUE(Utils::ObjectExtensions::TryGetIntValue(ParameterValue(int64_t{4294967297}), i));
    // 4294967297 is 2^32 + 1. The read succeeds and keeps the low 32 bits, which leaves 1.
    EXPECT_EQ(i, 1);
    EXPECT_FALSE(Utils::ObjectExtensions::TryGetIntValue(ParameterValue(2.5f), i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(Utils::ObjectExtensions::TryGetFloatValue(ParameterValue(2.5), f));
    EXPECT_FLOAT_EQ(f, 2.5f);
    // An integer is not widened to float; the kind has to be a floating-point one.
    EXPECT_FALSE(Utils::ObjectExtensions::TryGetFloatValue(ParameterValue(3), f));
    EXPECT_EQ(f, 0.0f);
    EXPECT_FALSE(Utils::ObjectExtensions::TryGetStringValue(ParameterValue(3), s));
    EXPECT_EQ(s, "");
    EXPECT_FALSE(Utils::ObjectExtensions::TryGetStringValue(ParameterValue(EmptyValue{}), s));
    // Text is not parsed, so the string "true" does not count as a boolean.
    EXPECT_FALSE(Utils::ObjectExtensions::TryGetBooleanValue(ParameterValue(std::string("true")), b));
    EXPECT_FALSE(b);
    EXPECT_TRUE(Utils::ObjectExtensions::TryGetBooleanValue(ParameterValue(true), b));
    EXPECT_TRUE(b);
}

namespace {
struct Base {
    // The virtual destructor makes the type polymorphic, which a run-time check from base to
    // derived needs.
    virtual ~Base() = default;
};
struct Derived : Base {};
struct Record {
    int a = 0;
    std::vector<std::string> names;
    // Gives Record its conversions to and from JSON; a new field has to be added to this list to
    // be part of them.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Record, a, names)
};
}  // namespace

TEST(ObjectTests, IsAAsHasValueAndClone) {
    Derived d;
    Base plain;
    const Base* viaBase = &d;
    EXPECT_TRUE(ObjectExtensions::IsA<Derived>(viaBase));
    EXPECT_TRUE(ObjectExtensions::IsNotA<Derived>(&plain));
    EXPECT_EQ(ObjectExtensions::As<Derived>(static_cast<Base*>(&d)), &d);
    EXPECT_EQ(ObjectExtensions::As<Derived>(&plain), nullptr);
    // Null is not an instance of anything, so the answer is false rather than a failure.
    EXPECT_FALSE(ObjectExtensions::IsA<Derived>(static_cast<const Base*>(nullptr)));
    EXPECT_FALSE(ObjectExtensions::HasValue(static_cast<Base*>(nullptr)));
    EXPECT_TRUE(ObjectExtensions::HasValue(std::make_shared<int>(1)));

    Record r{3, {"a", "b"}};
    auto copy = ObjectExtensions::Clone(&r);
    ASSERT_TRUE(copy);
    copy->names.push_back("c");
    // Adding to the copy leaves the source at two names, which shows that the clone is deep.
    EXPECT_EQ(r.names.size(), 2u);
    EXPECT_EQ(copy->a, 3);
    EXPECT_FALSE(ObjectExtensions::Clone(static_cast<const Record*>(nullptr)));
}

TEST(FileExtensions, CreatesParentsButNotTheLastComponent) {
    TempDir dir;
    const std::string file = (dir.path / "a" / "b" / "c.txt").string();
    // The last component is taken as a file name, so a and b are created but c.txt is not.
    FileExtensions::CreateDirectoryIfNotExists(file);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path / "a" / "b"));
    EXPECT_FALSE(std::filesystem::exists(dir.path / "a" / "b" / "c.txt"));
    // Neither an empty path nor a bare file name has a parent to create, and both must pass
    // without an error.
    FileExtensions::CreateDirectoryIfNotExists("");
    FileExtensions::CreateDirectoryIfNotExists("plain.txt");
    EXPECT_FALSE(std::filesystem::exists("plain.txt"));
}

TEST(Money, RoundsToTwoPlacesHalvesToEven) {
    // 2.675 is stored as slightly less than that, so rounding the binary value would give 2.67.
    // The expected 2.68 treats it as a decimal half and goes to the even digit, just as 2.665 goes
    // down to 2.66.
    const std::map<double, double> cases = {{2.675, 2.68}, {2.665, 2.66}, {1.005, 1.0}, {3.14159, 3.14},
                                            {-2.675, -2.68}, {10.0, 10.0}};
    for (const auto& [in, out] : cases) EXPECT_DOUBLE_EQ(static_cast<double>(Money(in)), out) << in;
}

namespace DiagnosticsTestSupport {
// Kept out of line so that it has a stack frame of its own, whose name the report test looks for.
[[noreturn]] __attribute__((noinline)) void FailDeep() { throw Engine::TracedError("disk full"); }
}  // namespace DiagnosticsTestSupport
using DiagnosticsTestSupport::FailDeep;

TEST(ExceptionExtensions, ReportLayoutWithAndWithoutInnerAndExtras) {
    // The last part becomes the method, the one before it the class, and the rest the namespace.
    const StackFrameInfo frame = StackFrameInfo::FromQualifiedName("Norvane::Framework::SaveSystemJson::SaveData");
    const std::runtime_error plain("plain failure");
    const std::string report = ExceptionExtensions::ToLogString(plain, frame);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(report.rfind("Exception Location:\r\n   Namespace: Norvane::Framework\r\n   Class Name: SaveSystemJson\r\n"
                           "   Method Name: SaveData\r\nException Information:\r\n   Message: plain failure\r\n   Source: ",
                           0),
              0u)
        << report;
    EXPECT_NE(report.find("\r\n\r\nStack Trace: \r\n at "), std::string::npos);
    EXPECT_EQ(report.find("Inner Exception Info:"), std::string::npos);
    EXPECT_EQ(report.find("Additional Object Info"), std::string::npos);
    EXPECT_NE(report.find("Device Info:\r\n   Device OS: "), std::string::npos);
    EXPECT_NE(report.find("   Device Type: Desktop \r\n"), std::string::npos);
    EXPECT_NE(report.find("   Device Memory: "), std::string::npos);

    try {
        try {
            FailDeep();
        } catch (...) {
            // Wraps the "disk full" error as the inner exception of "save failed", which is what
            // brings the inner section into the report.
            std::throw_with_nested(std::runtime_error("save failed"));
        }
    } catch (const std::exception& outer) {
        const std::string full = ExceptionExtensions::ToLogString(outer, StackFrameInfo::Here(),
                                                                  nlohmann::json{{"key", "sessionNumber"}});
        EXPECT_NE(full.find("   Message: save failed\r\n"), std::string::npos);
        EXPECT_NE(full.find("\r\n   \r\nInner Exception Info:\r\n      Message: disk full\r\n      Source: "),
                  std::string::npos)
            << full;
        EXPECT_NE(full.find("FailDeep"), std::string::npos) << full;
        EXPECT_NE(full.find("Additional Object Info\r\n   {\"key\":\"sessionNumber\"}\r\n"), std::string::npos);
        // The TEST macro puts the body in a class named after suite and test, so renaming either
        // changes this text.
        EXPECT_NE(full.find("Class Name: ExceptionExtensions_ReportLayoutWithAndWithoutInnerAndExtras_Test"),
                  std::string::npos)
            << full.substr(0, 200);
    }
}
