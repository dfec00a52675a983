#pragma once

#include <cstdint>

namespace testing_support {

// splitmix64: a sequence of 64-bit numbers that is the same on every system and compiler, for tests whose
// expected figures were taken once on another system.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

// A 64-bit hash of a sequence of words (FNV-1a's constants, a shift for mixing): the digest a test compares with
// one taken on another system.
class WordHash {
public:
    void mix(std::uint64_t word) {
        hash_ = (hash_ ^ word) * 0x100000001b3u;
        hash_ ^= hash_ >> 29;
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

}  // namespace testing_support
