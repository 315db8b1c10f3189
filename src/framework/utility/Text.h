#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "base/Any.h"
#include "base/Format.h"
#include "framework/base/FrameworkException.h"

namespace Framework::Utility::Text {

/// The format of a call: any text, or a null pointer, which is refused only when it is used.
class FormatString {
public:
    FormatString(const char* text) : mText(text ? text : std::string_view()), mIsNull(!text) {}
    FormatString(std::string_view text) : mText(text) {}
    FormatString(const std::string& text) : mText(text) {}

    bool IsNull() const { return mIsNull; }
    std::string_view Get() const {
        if (mIsNull) throw FrameworkException("Format is invalid.");
        return mText;
    }

private:
    std::string_view mText;
    bool mIsNull = false;
};

/// Composite formatting, as `Base::Format` describes it. Any thread.
template <class... Args>
std::string Format(FormatString format, const Args&... arguments) {
    return Base::Format(format.Get(), arguments...);
}

}  // namespace Framework::Utility::Text
