#pragma once
// The message of the exception a call raises.
//
//   EXPECT_EQ(RaisedMessage([&] { ds.Post(); }), QStringLiteral("Key violation."));
//   EXPECT_EQ(RaisedMessage<EConvertError>([&] { StrToInt(s); }), ...);
//   EXPECT_TRUE(RaisedMessage([&] { Load(bad); }));     // raised at all
//   EXPECT_EQ(RaisedMessage([&] { Load(good); }), std::nullopt);
//
// Only the kind E is caught: any other exception escapes and fails the test.

#include "platform/core/exceptions.h"
#include "tests/support/qtprinters.h"

#include <QString>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace tvxtest {

// The message of the E that f raises; nullopt when f returns normally.
template <class E = Exception, class F>
std::optional<QString> RaisedMessage(F&& f)
{
    try {
        std::forward<F>(f)();
    } catch (const E& e) {
        if constexpr (std::is_base_of_v<Exception, E>)
            return e.Message();
        else
            return ExceptionMessage(e);
    }
    return std::nullopt;
}

}  // namespace tvxtest
