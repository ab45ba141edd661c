#include <unistd.h>

#include <array>

#include "logging/stack_trace.h"

// The loader's lock-free lookup (glibc 2.35 on) and the module's own dynamic symbol table:
// dladdr would take the loader's lock, which the failing thread may hold.
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 35))
#include <dlfcn.h>
#include <link.h>

namespace {
struct DynamicSymbols {
    const ElfW(Sym) * symbols = nullptr;
    const char* names = nullptr;
    std::size_t count = 0;
};

// The loader relocates the addresses in a module's dynamic section where it can write them.
template <typename T>
const T* loaded(const link_map* map, ElfW(Addr) value) {
    return reinterpret_cast<const T*>(value < map->l_addr ? value + map->l_addr : value);
}

// The GNU hash table does not hold the count: it is one past the last symbol of the longest
// chain, which ends with a hash whose lowest bit is set.
std::size_t gnuHashSymbolCount(const std::uint32_t* table) {
    const std::uint32_t bucketCount = table[0];
    const std::uint32_t firstHashed = table[1];
    const std::uint32_t bloomWords = table[2];
    const auto* buckets = reinterpret_cast<const std::uint32_t*>(
        reinterpret_cast<const ElfW(Addr)*>(table + 4) + bloomWords);
    const std::uint32_t* hashes = buckets + bucketCount;
    std::uint32_t last = 0;
    for (std::uint32_t i = 0; i < bucketCount; ++i) {
        last = buckets[i] > last ? buckets[i] : last;
    }
    if (last < firstHashed) {
        return firstHashed;
    }
    while ((hashes[last - firstHashed] & 1U) == 0) {
        ++last;
    }
    return last + 1;
}

DynamicSymbols dynamicSymbols(const link_map* map) {
    DynamicSymbols table;
    const std::uint32_t* hash = nullptr;
    const std::uint32_t* gnuHash = nullptr;
    for (const ElfW(Dyn)* entry = map->l_ld; entry != nullptr && entry->d_tag != DT_NULL; ++entry) {
        const ElfW(Addr) value = entry->d_un.d_ptr;
        if (entry->d_tag == DT_SYMTAB) {
            table.symbols = loaded<ElfW(Sym)>(map, value);
        } else if (entry->d_tag == DT_STRTAB) {
            table.names = loaded<char>(map, value);
        } else if (entry->d_tag == DT_HASH) {
            hash = loaded<std::uint32_t>(map, value);
        } else if (entry->d_tag == DT_GNU_HASH) {
            gnuHash = loaded<std::uint32_t>(map, value);
        }
    }
    if (hash != nullptr) {
        table.count = hash[1];
    } else if (gnuHash != nullptr) {
        table.count = gnuHashSymbolCount(gnuHash);
    }
    return table;
}

std::string_view functionHolding(const link_map* map, std::uintptr_t address) {
    const DynamicSymbols table = dynamicSymbols(map);
    if (table.symbols == nullptr || table.names == nullptr) {
        return {};
    }
    for (std::size_t i = 0; i < table.count; ++i) {
        const ElfW(Sym)& symbol = table.symbols[i];
        const std::uintptr_t start = map->l_addr + symbol.st_value;
        if (symbol.st_shndx != SHN_UNDEF && ELF64_ST_TYPE(symbol.st_info) == STT_FUNC &&
            address >= start && address < start + symbol.st_size) {
            return table.names + symbol.st_name;
        }
    }
    return {};
}

// The main program's link map has no name.
std::string_view programPath() {
    static std::array<char, 4096> path{};
    static ssize_t length = -1;
    if (length < 0) {
        length = readlink("/proc/self/exe", path.data(), path.size());
    }
    return length > 0 ? std::string_view(path.data(), static_cast<std::size_t>(length))
                      : std::string_view("program");
}
}  // namespace

SafeSymbol safeSymbolOf(std::uintptr_t address) {
    dl_find_object found{};
    if (_dl_find_object(reinterpret_cast<void*>(address), &found) != 0 ||
        found.dlfo_link_map == nullptr) {
        return {};
    }
    const link_map* map = found.dlfo_link_map;
    const std::string_view name =
        map->l_name != nullptr && map->l_name[0] != '\0' ? map->l_name : programPath();
    return {functionHolding(map, address), name, address - map->l_addr};
}
#else
SafeSymbol safeSymbolOf(std::uintptr_t) {
    return {};
}
#endif
