// A stream's output gathered in one large block and handed to fwrite when the
// block is full and at the end, so that a batch of a million lines costs a
// few dozen writes rather than a million.
#pragma once

#include "numtext/DisplayText.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace cli {

class Output
{
public:
    static constexpr std::size_t capacity = std::size_t{1} << 16;

    explicit Output(std::FILE* target) : m_target(target), m_buffer(new char[capacity]) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() { flush(); }

    void append(std::string_view text)
    {
        if (text.size() > capacity - m_size) {
            drain();
            if (text.size() > capacity) {
                write(text.data(), text.size());
                return;
            }
        }
        std::memcpy(m_buffer.get() + m_size, text.data(), text.size());
        m_size += text.size();
    }

    // A result and its line end. A short text is copied as one block of
    // fixed size, which costs less than a copy of its own length.
    void appendLine(const numtext::DisplayText& text)
    {
        constexpr std::size_t block = 32;
        static_assert(block <= numtext::DisplayText::capacity);
        const std::string_view view = text.view();
        if (view.size() >= block || capacity - m_size < block) [[unlikely]] {
            append(view);
            put('\n');
            return;
        }
        std::memcpy(m_buffer.get() + m_size, view.data(), block);
        m_buffer[m_size + view.size()] = '\n';
        m_size += view.size() + 1;
    }

    void put(char c)
    {
        if (m_size == capacity)
            drain();
        m_buffer[m_size++] = c;
    }

    // Writes out what is gathered; false when any write so far has failed.
    bool flush()
    {
        drain();
        if (std::fflush(m_target) != 0)
            m_failed = true;
        return !m_failed;
    }

private:
    void drain()
    {
        write(m_buffer.get(), m_size);
        m_size = 0;
    }

    void write(const char* data, std::size_t size)
    {
        if (size != 0 && std::fwrite(data, 1, size, m_target) != size)
            m_failed = true;
    }

    std::FILE* m_target;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_size = 0;
    bool m_failed = false;
};

} // namespace cli
