#pragma once

#include <NexaBase/ScalarAny.h>

#include <boost/tokenizer.hpp>

#include <string>
#include <type_traits>

namespace NexaBase {

namespace detail {

template<class E>
E elementFromText(const std::string& token)
{
    if constexpr (std::is_same_v<E, std::string>)
        return token;
    else
        return scalarFromText<E>(token);
}

} // namespace detail

// Splits the text at every character of separators (empty tokens dropped)
// and converts each token to the list's element type. ok is set to true
// after each token taken; a token that does not convert sets it to false
// and ends the split with the tokens taken so far. Without any token, ok
// keeps the value the caller gave it.
template<class List, class Text>
List list_cast(const Text& text, bool& ok, const std::string& separators)
{
    using Element = typename List::value_type;
    List result;
    std::string const source(text);
    const boost::char_separator<char> separator(separators.c_str(), "", boost::drop_empty_tokens);
    const boost::tokenizer<boost::char_separator<char>> tokens(source, separator);
    for (const auto& token : tokens) {
        try {
            result.push_back(detail::elementFromText<Element>(token));
        } catch (...) {
            ok = false;
            return result;
        }
        ok = true;
    }
    return result;
}

} // namespace NexaBase
