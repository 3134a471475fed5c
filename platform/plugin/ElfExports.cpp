/*
 * Lists a shared library's defined, non-local functions by reading its bytes, without loading it.
 * Section headers lead to the dynamic symbol table, and the string table linked to it supplies the
 * names.
 */
#include "platform/plugin/ElfExports.h"

#include <algorithm>
#include <cstring>
#include <elf.h>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace talvo::plugin {

namespace {

// Copies the bytes instead of casting the pointer, since a file offset need not be aligned for T.
template <typename T>
T readAt(const std::vector<char>& data, std::size_t offset)
{
    if (offset + sizeof(T) > data.size())
        throw std::runtime_error("truncated ELF file");
    T value;
    std::memcpy(&value, data.data() + offset, sizeof(T));
    return value;
}

} // namespace

std::vector<std::string> exportedFunctions(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    auto header = readAt<Elf64_Ehdr>(data, 0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        throw std::runtime_error(path + " is not a 64-bit ELF file");

    std::vector<std::string> names;
    for (int i = 0; i < header.e_shnum; ++i) {
        auto section = readAt<Elf64_Shdr>(data, header.e_shoff + std::size_t(i) * header.e_shentsize);
        if (section.sh_type != SHT_DYNSYM)
            continue;
        // For a dynamic symbol table, sh_link is the section index of its string table.
        auto strings = readAt<Elf64_Shdr>(data, header.e_shoff + std::size_t(section.sh_link) * header.e_shentsize);
        // An entry size of zero would divide by zero, so such a table counts as empty.
        const std::size_t count = section.sh_entsize ? section.sh_size / section.sh_entsize : 0;
        for (std::size_t s = 0; s < count; ++s) {
            auto sym = readAt<Elf64_Sym>(data, section.sh_offset + s * section.sh_entsize);
            // Undefined symbols are functions the library imports from elsewhere.
            if (ELF64_ST_TYPE(sym.st_info) != STT_FUNC || sym.st_shndx == SHN_UNDEF)
                continue;
            if (ELF64_ST_BIND(sym.st_info) == STB_LOCAL)
                continue;
            if (strings.sh_offset + sym.st_name >= data.size())
                throw std::runtime_error("truncated ELF string table");
            names.emplace_back(data.data() + strings.sh_offset + sym.st_name);
        }
    }
    // Sorted so the result does not depend on symbol table order.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace talvo::plugin
