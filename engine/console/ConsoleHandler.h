/*
 * Wraps a callable so that its parameter type alone decides what argument a command expects. The
 * constructor reads the signature at compile time through CallSignature, records the kind and
 * fills the one matching std::function, leaving the other two empty. Callers must check Argument()
 * and then use the Run overload of that kind.
 */
#pragma once
#include <functional>
#include <stdexcept>
#include <tuple>
#include <type_traits>

namespace Engine {

enum class ConsoleArgument { None, Number, YesNo };

namespace Detail {
// Handles lambdas and other function objects through the signature of their operator(). That
// operator must be a single non-template one, so a generic lambda does not compile.
template <class F>
struct CallSignature : CallSignature<decltype(&F::operator())> {};
template <class R, class... A>
struct CallSignature<R (*)(A...)> {
    using Arguments = std::tuple<A...>;
};
template <class C, class R, class... A>
struct CallSignature<R (C::*)(A...)> {
    using Arguments = std::tuple<A...>;
};
template <class C, class R, class... A>
struct CallSignature<R (C::*)(A...) const> {
    using Arguments = std::tuple<A...>;
};
// Depends on the template parameter, so the static_assert fires only when its branch is
// instantiated.
template <class>
inline constexpr bool kAlwaysFalse = false;
}  // namespace Detail

// What a console command runs: a callable taking nothing, a number (float) or a yes/no value
// (bool). The kind is read from the callable's own parameter, so [](float v) { ... } takes a number.
class ConsoleHandler {
public:
    template <class F>
    ConsoleHandler(F function);  // NOLINT(google-explicit-constructor)

    ConsoleArgument Argument() const { return _argument; }
    // Calling the overload of another kind finds an empty std::function and throws
    // std::bad_function_call.
    void Run() const { _none(); }
    void Run(float value) const { _number(value); }
    void Run(bool value) const { _yesNo(value); }

private:
    ConsoleArgument _argument = ConsoleArgument::None;
    std::function<void()> _none;
    std::function<void(float)> _number;
    std::function<void(bool)> _yesNo;
};

template <class F>
ConsoleHandler::ConsoleHandler(F function) {
    using Arguments = typename Detail::CallSignature<std::decay_t<F>>::Arguments;
    // Decaying the parameter type below lets const float& count as float; an int parameter matches
    // no branch and fails to compile.
    if constexpr (std::tuple_size_v<Arguments> == 0) {
        _argument = ConsoleArgument::None;
        _none = std::move(function);
    } else if constexpr (std::tuple_size_v<Arguments> == 1 &&
                         std::is_same_v<std::decay_t<std::tuple_element_t<0, Arguments>>, float>) {
        _argument = ConsoleArgument::Number;
        _number = std::move(function);
    } else if constexpr (std::tuple_size_v<Arguments> == 1 &&
                         std::is_same_v<std::decay_t<std::tuple_element_t<0, Arguments>>, bool>) {
        _argument = ConsoleArgument::YesNo;
        _yesNo = std::move(function);
    } else {
        static_assert(Detail::kAlwaysFalse<F>, "a console command takes nothing, a float or a bool");
    }
    // A null function pointer or an empty std::function still has a valid signature, so it
    // compiles and is caught only here.
    if (!_none && !_number && !_yesNo) {
        throw std::logic_error("ConsoleHandler: empty handler");
    }
}

}  // namespace Engine
