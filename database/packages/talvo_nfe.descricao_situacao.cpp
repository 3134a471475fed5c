// The words and colours the windows show for a document's status.
//
// TALVO_NFE.DESCRICAO_SITUACAO(situacao, tipo): the status of an electronic document
// (tipo 'NF': D typing, P processing, A authorised, C cancelled, G denied) or of an
// outgoing note (tipo 'NS': null open, G in emission, I issued, C cancelled, R denied).
// TALVO_NFE.DESCRICAO_SITUACAO_TELAS(situacao IN OUT, cor_label OUT): the caption of a
// status box of the lists and the colour its rows are drawn in (a colour name).
// TALVO_NFE.DESCRICAO_FORMA_EMISSAO(forma): the NF-e emission form in words.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

namespace {

QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed().toUpper();
}

} // namespace

void registerDescricaoSituacao(oracle::Registry& registry)
{
    registry.addFunction("TALVO_NFE.DESCRICAO_SITUACAO", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        const QString s = texto(a.value(0));
        if (texto(a.value(1)) == QLatin1String("NF")) {
            if (s == "D") return QStringLiteral("Digitação");
            if (s == "P") return QStringLiteral("Processamento");
            if (s == "A") return QStringLiteral("Autorizada");
            if (s == "C") return QStringLiteral("Cancelada");
            if (s == "G") return QStringLiteral("Denegada");
            if (s == "E") return QStringLiteral("Encerrada");
            if (s == "R") return QStringLiteral("Rejeitada");
            return QVariant();
        }
        if (s.isEmpty()) return QStringLiteral("Aberta");
        if (s == "G") return QStringLiteral("Em Emissão");
        if (s == "I") return QStringLiteral("Emitida");
        if (s == "C") return QStringLiteral("Cancelada");
        if (s == "R") return QStringLiteral("Denegada");
        if (s == "F") return QStringLiteral("Emitida");
        return QVariant();
    });
    registry.addProcedure("TALVO_NFE.DESCRICAO_SITUACAO_TELAS", [](oracle::CallContext&, QVariantList& a) {
        struct Caixa {
            const char* letra;
            const char* texto;
            const char* cor;
        };
        static const Caixa caixas[] = {
            {"D", "Abertas", "clBlack"},     {"I", "Divergentes", "clRed"}, {"E", "Em Emissão", "clBlue"},
            {"A", "Emitidas", "clGreen"},    {"C", "Canceladas", "clGray"}, {"R", "Denegadas", "clPurple"},
        };
        const QString s = texto(a.value(0));
        for (const Caixa& c : caixas)
            if (s == QLatin1String(c.letra)) {
                a[0] = QString::fromUtf8(c.texto);
                if (a.size() > 1)
                    a[1] = QString::fromLatin1(c.cor);
                return;
            }
        throw oracle::makeError(20001, "DESCRICAO_SITUACAO_TELAS: situação desconhecida " + s.toStdString());
    });
    registry.setParameterNames("TALVO_NFE.DESCRICAO_SITUACAO_TELAS", {"SITUACAO", "COR_LABEL"});
    registry.addFunction("TALVO_NFE.DESCRICAO_FORMA_EMISSAO", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        switch (a.value(0).isNull() ? 1 : int(a.value(0).toDouble())) {
        case 1: return QStringLiteral("Normal");
        case 4: return QStringLiteral("EPEC");
        case 5: return QStringLiteral("FS-DA");
        case 6: return QStringLiteral("SVC-AN");
        case 7: return QStringLiteral("SVC-RS");
        default: return QStringLiteral("Contingência");
        }
    });
}

} // namespace talvo::database
