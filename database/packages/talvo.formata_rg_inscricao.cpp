// TALVO.FORMATA_RG_INSCRICAO(inscricao, tipo_pessoa, uf): a state registration (or, for
// a person, the RG) as printed. A company's registration takes its state's mask when
// it has that mask's number of digits; "ISENTO", a person's RG and a registration of
// another length are printed as written.

#include "database/packages/PackageSupport.h"

#include <map>

namespace talvo::database {

namespace {

// '9' stands for a digit; the rest is printed as it stands.
const std::map<QString, QString>& masks()
{
    static const std::map<QString, QString> m = {
        {"AC", "99.999.999/999-99"}, {"AL", "999999999"},       {"AM", "99.999.999-9"},
        {"AP", "999999999"},         {"BA", "999999-99"},       {"CE", "99999999-9"},
        {"DF", "99999999999-99"},    {"ES", "999999999"},       {"GO", "99.999.999-9"},
        {"MA", "999999999"},         {"MG", "999.999.999/9999"}, {"MS", "99.999.999-9"},
        {"MT", "9999999999-9"},      {"PA", "99-999999-9"},     {"PB", "99999999-9"},
        {"PE", "9999999-99"},        {"PI", "999999999"},       {"PR", "99999999-99"},
        {"RJ", "99.999.99-9"},       {"RN", "99.999.999-9"},    {"RO", "9999999999999-9"},
        {"RR", "99999999-9"},        {"RS", "999/9999999"},     {"SC", "999.999.999"},
        {"SE", "999999999-9"},       {"SP", "999.999.999.999"}, {"TO", "99999999999"},
    };
    return m;
}

} // namespace

QString formataRgInscricao(const QString& inscricao, const QString& tipoPessoa, const QString& uf)
{
    const QString written = inscricao.trimmed();
    if (tipoPessoa.trimmed().toUpper() == "F")
        return written;
    const auto mask = masks().find(uf.trimmed().toUpper());
    const QString digits = soNumero(written);
    if (mask == masks().end() || digits.isEmpty() || digits.size() != mask->second.count('9'))
        return written;
    QString out;
    int next = 0;
    for (QChar c : mask->second)
        out += c == '9' ? digits[next++] : c;
    return out;
}

void registerFormataRgInscricao(oracle::Registry& registry)
{
    registry.addFunction("TALVO.FORMATA_RG_INSCRICAO", [](oracle::CallContext&, const QVariantList& args) -> QVariant {
        const QVariant v = args.value(0);
        if (v.isNull())
            return {};
        return formataRgInscricao(v.toString(), args.value(1).toString(), args.value(2).toString());
    });
    registry.setParameterNames("TALVO.FORMATA_RG_INSCRICAO", {"P_INSCRICAO", "P_TIPO_PESSOA", "P_UF"});
}

} // namespace talvo::database
