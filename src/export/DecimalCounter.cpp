/*
 * Keeps a number as right-aligned ASCII digits, so a carry out of the top digit moves begin_ one
 * place left and shifts no text.
 */
#include "export/DecimalCounter.h"

DecimalCounter::DecimalCounter(std::uint64_t value) {
    do {
        digits_[--begin_] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
}

std::size_t DecimalCounter::Increment() {
    std::size_t position = kCapacity - 1;
    while (position >= begin_ && digits_[position] == '9') {
        digits_[position] = '0';
        --position;
    }
    if (position < begin_) {
        begin_ = position;
        digits_[position] = '1';
    } else {
        ++digits_[position];
    }
    // From 1299 both nines become 0 and the 2 becomes 3, giving 3.
    return kCapacity - position;
}

std::string_view DecimalCounter::Text() const {
    return {digits_.data() + begin_, kCapacity - begin_};
}
