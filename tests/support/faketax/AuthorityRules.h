#pragma once
// The authority's checks of a document's content, past its schema and its signature: the access
// key (its digit and its parts against ide and emit), the parties' CNPJ and CPF digits, the
// note's totals against its items and the CFOP against the destination of the operation. Both
// fakes (the tax authority and the document manager) refuse with them, as the real services do.

#include <string>
#include <string_view>

namespace talvo::test {

struct Refusal {
    std::string cStat;  // empty: the document passes
    std::string reason; // the motive after "Rejeicao: "
    bool refused() const { return !cStat.empty(); }
};

// Modulo 11 over the first 43 characters, each worth c - '0' (digits, and letters of an
// alphanumeric CNPJ inside the key).
int keyDigit(std::string_view first43);
// 14 characters, [0-9A-Z]{12} and two check digits, each character worth c - '0'.
bool validCnpj(std::string_view cnpj);
bool validCpf(std::string_view cpf);

// The root of xml is NFe, CTe or MDFe (its namespace as the authority's).
Refusal checkDocument(const std::string& xml);

} // namespace talvo::test
