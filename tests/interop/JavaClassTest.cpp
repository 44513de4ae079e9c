/*
 * Checks JavaClass, which looks up a registered JavaClassBinding by name and forwards static calls
 * and field reads to it. The fixture registers one binding whose lambdas record or compute
 * something visible, and removes it again when the test ends. Arguments travel as a list of
 * variants and answers as a JavaValue, which the typed getters unpack. A missing member, a wrong
 * type or a thrown exception becomes an error line and a default answer, so callers see no
 * exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/interop/JavaClass.h"
#include "engine/log/LogCapture.h"

using Engine::JavaArg;
using Engine::JavaArgs;
using Engine::JavaClass;
using Engine::JavaClassBinding;
using Engine::JavaValue;
using Engine::LogCapture;
using Engine::LogKind;
using testing::ElementsAre;

namespace {

// Used to register, find and unregister alike; the registry is keyed by this exact text.
constexpr const char* kProxy = "com.tilefleet.test.SdkProxy";

// A stand-in Java class that writes down every call it gets.
class JavaClassTest : public testing::Test {
protected:
    // Several lambdas capture this, so the binding must not be called after the fixture is gone.
    JavaClassTest() {
        auto binding = std::make_shared<JavaClassBinding>(kProxy);
        binding
            ->StaticMethod("showRewardAd",
                           [this](const JavaArgs& arguments) {
                               // at and std::get both throw when the argument is absent or is not
                               // a string, so a badly passed argument cannot go unnoticed.
                               calls.push_back("showRewardAd " + std::get<std::string>(arguments.at(0)));
                               return JavaValue();
                           })
            .StaticMethod("GetDPI", [](const JavaArgs&) { return JavaValue(2.75f); })
            .StaticMethod("Sum",
                          [](const JavaArgs& arguments) {
                              // std::get<int> accepts only arguments that arrived as int; a float
                              // among them would throw instead of being converted.
                              int sum = 0;
                              for (const JavaArg& argument : arguments) {
                                  sum += std::get<int>(argument);
                              }
                              return JavaValue(sum);
                          })
            .StaticMethod("Describe",
                          [](const JavaArgs& arguments) {
                              // Writes the variant index of each argument, which turns the types
                              // into text: string is 0, int 1, float 2 and bool 3.
                              std::string text;
                              for (const JavaArg& argument : arguments) {
                                  text += std::to_string(argument.index());
                              }
                              return JavaValue(text);
                          })
            .StaticMethod("IsReady", [](const JavaArgs&) { return JavaValue(true); })
            .StaticMethod(
                "Throws",
                [](const JavaArgs&) -> JavaValue { throw std::runtime_error("NullPointerException"); })
            .StaticField("VERSION", JavaValue(7))
            .StaticField("CHANNEL", JavaValue(std::string("desktop")))
            .StaticField("Counter", [this] { return JavaValue(++reads); });
        JavaClass::Register(binding);
    }
    // The registry outlives a single test, so leaving the binding there would keep lambdas
    // pointing at a destroyed fixture.
    ~JavaClassTest() override { JavaClass::Unregister(kProxy); }

    std::vector<std::string> calls;
    // Goes up each time the Counter field is evaluated.
    int reads = 0;
};

TEST_F(JavaClassTest, ClassNobodyRegisteredIsAbsent) {
    EXPECT_FALSE(JavaClass::Find("com.example.Missing").has_value());
    EXPECT_TRUE(JavaClass::Find(kProxy).has_value());
    // The destructor unregisters the same name once more, so removing an absent class has to be
    // harmless.
    JavaClass::Unregister(kProxy);
    EXPECT_FALSE(JavaClass::Find(kProxy).has_value());
}

TEST_F(JavaClassTest, StaticCallsReachTheBindingWithTheirArgumentsAndAnswer) {
    const JavaClass proxy = *JavaClass::Find(kProxy);
    EXPECT_EQ(proxy.Name(), kProxy);
    proxy.CallStatic("showRewardAd", {"next_level"});
    EXPECT_THAT(calls, ElementsAre("showRewardAd next_level"));
    EXPECT_FLOAT_EQ(proxy.CallStaticFloat("GetDPI"), 2.75f);
    EXPECT_EQ(proxy.CallStaticInt("Sum", {1, 2, 39}), 42);
    EXPECT_TRUE(proxy.CallStaticBool("IsReady"));
    // A text, an int, a float and a boolean keep their Java types.
    EXPECT_EQ(proxy.CallStaticString("Describe", {"2", 2, 2.0f, true}), "0123");
}

TEST_F(JavaClassTest, StaticFieldsAreReadByName) {
    const JavaClass proxy = *JavaClass::Find(kProxy);
    EXPECT_EQ(proxy.GetStaticInt("VERSION"), 7);
    EXPECT_EQ(proxy.GetStaticString("CHANNEL"), "desktop");
    // A field given as a function is evaluated on each read, hence 1 and then 2, while VERSION
    // holds a fixed value.
    EXPECT_EQ(proxy.GetStaticInt("Counter"), 1);
    EXPECT_EQ(proxy.GetStaticInt("Counter"), 2);
}

TEST_F(JavaClassTest, MissingMembersWrongTypesAndFailuresAreLoggedAndAnswerDefaults) {
    const JavaClass proxy = *JavaClass::Find(kProxy);
    LogCapture log;
    EXPECT_EQ(proxy.CallStaticInt("noSuchMethod"), 0);
    EXPECT_TRUE(log.Contains("has no static method noSuchMethod", LogKind::Error));
    EXPECT_EQ(proxy.CallStaticString("GetDPI"), "");
    EXPECT_TRUE(log.Contains("GetDPI gave a float, not a String", LogKind::Error));
    EXPECT_FALSE(proxy.CallStaticBool("Throws"));
    EXPECT_TRUE(log.Contains("Throws failed: NullPointerException", LogKind::Error));
    // VERSION holds an int, and the float getter does not convert it: the answer is 0 and not 7.
    EXPECT_EQ(proxy.GetStaticFloat("VERSION"), 0.0f);
    EXPECT_EQ(proxy.GetStaticBool("NOPE"), false);
    // One error for each failure above: the missing method, the float read as a string, the
    // exception, the int read as a float and the missing field.
    EXPECT_EQ(log.ErrorCount(), 5);
    // CallStatic ignores the answer, so a method that returns a boolean can be called this way
    // too.
    EXPECT_NO_THROW(proxy.CallStatic("IsReady"));
}

TEST_F(JavaClassTest, RegisteringAgainReplacesTheClassForLaterLookups) {
    const JavaClass before = *JavaClass::Find(kProxy);
    auto replacement = std::make_shared<JavaClassBinding>(kProxy);
    replacement->StaticMethod("GetDPI", [](const JavaArgs&) { return JavaValue(1.5f); });
    JavaClass::Register(replacement);
    EXPECT_FLOAT_EQ(JavaClass::Find(kProxy)->CallStaticFloat("GetDPI"), 1.5f);
    // A JavaClass found earlier keeps the binding it was found with, so replacing the class does
    // not change calls through existing handles.
    EXPECT_FLOAT_EQ(before.CallStaticFloat("GetDPI"), 2.75f);
}

}  // namespace
