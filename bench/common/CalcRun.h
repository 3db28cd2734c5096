#pragma once

// One `talvo calc` run in this process, its output counted and hashed as it
// is written rather than kept: a benchmark compares runs by the hash.

#include "CalcCommand.h"

#include <NexaBase/Command.h>

#include <cstdint>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

// A stream buffer that keeps nothing: it counts the bytes, their lines and
// an FNV-1a hash of them.
class HashingBuffer : public std::streambuf
{
public:
    std::uint64_t hash = 1469598103934665603ull;
    std::uint64_t bytes = 0;
    std::uint64_t lines = 0;

protected:
    std::streamsize xsputn(const char* data, std::streamsize size) override
    {
        for (std::streamsize i = 0; i < size; ++i)
            add(data[i]);
        return size;
    }
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            add(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }

private:
    void add(char c)
    {
        hash = (hash ^ std::uint8_t(c)) * 1099511628211ull;
        ++bytes;
        lines += c == '\n';
    }
};

struct CalcResult
{
    int code = -1;
    std::string errors;
    std::uint64_t hash = 0;
    std::uint64_t bytes = 0;
    std::uint64_t lines = 0;
};

inline CalcResult runCalcHashed(const std::vector<std::string>& arguments)
{
    HashingBuffer buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    const NexaBase::Command command("calc", arguments, &out, &err);
    CalcResult result;
    result.code = CalcCommand::run(command);
    result.errors = err.str();
    result.hash = buffer.hash;
    result.bytes = buffer.bytes;
    result.lines = buffer.lines;
    return result;
}

// The answer a child gives back: "code bytes lines hash".
inline std::string answerOf(const CalcResult& r)
{
    return std::to_string(r.code) + ' ' + std::to_string(r.bytes) + ' ' + std::to_string(r.lines) +
        ' ' + std::to_string(r.hash);
}
