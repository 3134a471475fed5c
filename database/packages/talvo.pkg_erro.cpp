// TALVO.PKG_ERRO: the user's text for a database error.
//   MENSAGEM_ERRO(texto): an application error (ORA-20000 .. ORA-20999) gives its own
//     message; a server error the product knows gives a sentence in Portuguese; any
//     other text comes back as it is.
//   MENSAGEM_PKG(texto): only the message of an application error; null otherwise.

#include "database/packages/PackageSupport.h"

#include <QRegularExpression>

namespace talvo::database {

namespace {

struct OraMessage {
    int code = 0;
    QString text;
};

// The first "ORA-nnnnn: text" of the error stack; the text ends where the next
// "ORA-" of the stack starts.
OraMessage firstOraMessage(const QString& raw)
{
    static const QRegularExpression re(QStringLiteral("ORA-(\\d{5}):\\s?"));
    const auto m = re.match(raw);
    if (!m.hasMatch())
        return {};
    OraMessage out;
    out.code = m.captured(1).toInt();
    QString rest = raw.mid(m.capturedEnd());
    const int next = rest.indexOf(re);
    if (next >= 0)
        rest = rest.left(next);
    out.text = rest.trimmed();
    return out;
}

bool isApplicationError(int code)
{
    return code >= 20000 && code <= 20999;
}

QString knownError(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("Registro já cadastrado.");
    case 54:
        return QStringLiteral("Registro em uso por outro usuário. Tente novamente em instantes.");
    case 942:
        return QStringLiteral("Tabela ou visão inexistente.");
    case 1400:
    case 1407:
        return QStringLiteral("Campo obrigatório não informado.");
    case 1403:
        return QStringLiteral("Registro não encontrado.");
    case 1438:
    case 12899:
        return QStringLiteral("Valor maior que o permitido para o campo.");
    case 1722:
        return QStringLiteral("Número inválido.");
    case 2291:
        return QStringLiteral("Registro relacionado não cadastrado.");
    case 2292:
        return QStringLiteral("Registro possui dependentes e não pode ser excluído.");
    default:
        return {};
    }
}

// ORA-12899 names the column and both lengths: "value too large for column
// "OWNER"."TABLE"."COLUMN" (actual: 41, maximum: 40)". The sentence carries them, so
// that the clerk knows which field to shorten and by how much.
QString textoLongo(const QString& oraText)
{
    static const QRegularExpression re(
        QStringLiteral("\"([^\"]+)\"\\s*\\(actual:\\s*(\\d+),\\s*maximum:\\s*(\\d+)\\)"));
    const auto m = re.match(oraText);
    if (!m.hasMatch())
        return {};
    return QStringLiteral("Valor maior que o permitido para o campo %1: %2 caracteres, o máximo é %3.")
        .arg(m.captured(1).toUpper(), m.captured(2), m.captured(3));
}

} // namespace

void registerPkgErro(oracle::Registry& registry)
{
    registry.addFunction("TALVO.PKG_ERRO.MENSAGEM_ERRO", [](oracle::CallContext&, const QVariantList& args) -> QVariant {
        const QVariant raw = args.value(0);
        if (raw.isNull())
            return {};
        const QString text = raw.toString();
        const OraMessage ora = firstOraMessage(text);
        if (ora.code == 0)
            return text;
        if (isApplicationError(ora.code))
            return ora.text;
        if (ora.code == 12899)
            if (const QString longo = textoLongo(ora.text); !longo.isEmpty())
                return longo;
        const QString known = knownError(ora.code);
        return known.isEmpty() ? text : known;
    });
    registry.addFunction("TALVO.PKG_ERRO.MENSAGEM_PKG", [](oracle::CallContext&, const QVariantList& args) -> QVariant {
        const OraMessage ora = firstOraMessage(args.value(0).toString());
        if (!isApplicationError(ora.code))
            return {};
        return ora.text;
    });
}

} // namespace talvo::database
