/*
 * Turns rows already read from the database into TX2 text, appended to the caller's alvo list.
 * Each group is an opening line, the row's tags from escreverTagsTX2 and a closing line, and
 * nested groups must close before the one around them. The payment writer is the exception that
 * also reads and edits what alvo already holds, so the note's header lines must be there before it
 * runs. The two small code translators touch no list.
 */
#include "edoc/U_eDocTX2Grupos.h"

#include <QHash>

namespace talvo::edoc {

namespace {

// The three pushes must stay in this order, since the closing line ends the part that the opening
// line began.
void grupo(QStringList& alvo, const QString& abre, const LinhaTX2& linha, const QString& fecha)
{
    alvo << abre;
    escreverTagsTX2(alvo, linha);
    alvo << fecha;
}

// A column the row lacks reads as empty, just like a blank value, so callers need no separate
// test.
QString campo(const LinhaTX2& l, const QString& nome)
{
    const int i = l.nomes.indexOf(nome);
    return i < 0 ? QString() : l.valores.value(i).toString().trimmed();
}

bool codigoDaNota(const QString& tpag)
{
    return tpag == QLatin1String("16") || tpag == QLatin1String("17") || tpag == QLatin1String("18")
        || tpag == QLatin1String("19");
}

} // namespace

void gerarTagsExportacaoItem(QStringList& alvo, const std::vector<LinhaTX2>& exportacaoIndireta,
                             const QVariant& numeroDrawback)
{
    const bool comDrawback = numeroDrawback.isValid() && !numeroDrawback.isNull();
    const QString drawback = QStringLiteral("nDraw_I51=") + numeroDrawback.toString();
    for (const LinhaTX2& l : exportacaoIndireta) {
        // ExportInd sits inside detExport, so it is saved first. Two rows with a drawback number
        // give two detExport parts, each repeating nDraw_I51.
        alvo << QStringLiteral("INCLUIRPARTE=detExport");
        if (comDrawback)
            alvo << drawback;
        grupo(alvo, QStringLiteral("INCLUIRPARTE=ExportInd"), l, QStringLiteral("SALVARPARTE=ExportInd"));
        alvo << QStringLiteral("SALVARPARTE=detExport");
    }
    // The rows above already carry the number, so this part is written only when there are none.
    // With neither rows nor number, alvo stays as it was.
    if (exportacaoIndireta.empty() && comDrawback)
        alvo << QStringLiteral("INCLUIRPARTE=detExport") << drawback << QStringLiteral("SALVARPARTE=detExport");
}

void gerarTagsOrigemCombustivelItem(QStringList& alvo, const std::vector<LinhaTX2>& origens)
{
    for (const LinhaTX2& l : origens)
        grupo(alvo, QStringLiteral("INCLUIRPARTE=LA18"), l, QStringLiteral("SALVARPARTE=LA18"));
}

QString bandeiraCartaoNFe(const QString& bandeira)
{
    // The old table spelled the third brand "AMEREICAN EXPRESS"; both spellings are 03.
    static const QHash<QString, QString> codigos{
        {"VISA", "01"},        {"MASTERCARD", "02"}, {"AMERICAN EXPRESS", "03"}, {"AMEREICAN EXPRESS", "03"},
        {"SOROCRED", "04"},    {"DINERS CLUB", "05"}, {"ELO", "06"},             {"HIPERCARD", "07"},
        {"AURA", "08"},        {"CABAL", "09"},       {"ALELO", "10"},           {"BANES CARD", "11"},
        {"CALCARD", "12"},     {"CREDZ", "13"},       {"DISCOVER", "14"},        {"GOODCARD", "15"},
        {"GREENCARD", "16"},   {"HIPER", "17"},       {"JCB", "18"},             {"MAIS", "19"},
        {"MAXVAN", "20"},      {"POLICARD", "21"},    {"REDECOMPRAS", "22"},     {"SODEXO", "23"},
        {"VALECARD", "24"},    {"VEROCHEQUE", "25"},  {"VR", "26"},              {"TICKET", "27"},
    };
    // Keys are stored in upper case, so a new brand must be added that way or it is never found.
    // "Visa" gives "01"; an empty brand gives "99".
    return codigos.value(bandeira.toUpper(), QStringLiteral("99"));
}

QString intermediadorEnviado(const QStringList& alvo)
{
    // The first matching line decides. The 17 is the length of "indIntermed_B25c=", so the rest is
    // the value: "= 1" still counts as 1, and a missing line as 0.
    for (const QString& l : alvo)
        if (l.startsWith(QStringLiteral("indIntermed_B25c="), Qt::CaseInsensitive))
            return l.mid(17).trimmed() == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
    return QStringLiteral("0");
}

QString gerarTagsPagamentoNFe(QStringList& alvo, bool cartao, const std::vector<LinhaTX2>& pagamentos,
                              const std::optional<LinhaTX2>& intermediador, const ContextoPagamentoNFe& c)
{
    // Read before the line may be removed below, because the YB decision at the end depends on it.
    QString enviou = intermediadorEnviado(alvo);
    const bool antesDaNota = c.hoje < c.vigencia;
    if (!cartao && (c.vigencia <= QDate(2021, 1, 1) || c.dataServidor < c.vigencia)) {
        // Before note 2020.006 the intermediary indicator is not sent.
        for (int i = 1; i < alvo.size(); ++i)
            if (alvo[i].startsWith(QStringLiteral("indIntermed_B25c="), Qt::CaseInsensitive)) {
                alvo.removeAt(i);
                // With the indicator gone the YB group must not follow, so the answer is forced to
                // 0 as well.
                enviou = QStringLiteral("0");
                break;
            }
    }
    // On the first valid day itself antesDaNota is false, so the code passes. The message lists
    // the same codes as codigoDaNota; change both together.
    if (!pagamentos.empty() && antesDaNota && codigoDaNota(campo(pagamentos.front(), QStringLiteral("TPAG_YA02"))))
        return QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ")
             + c.vigencia.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" para o ambiente de ") + c.ambiente
             + u'.';
    for (const LinhaTX2& l : pagamentos)
        grupo(alvo, QStringLiteral("INCLUIRPARTE=YA"), l, QStringLiteral("SALVARPARTE=YA"));
    // Card payments also wait here for the start date by the station's clock; other payments had
    // their indicator settled above by the server's date.
    if (enviou == QLatin1String("1") && c.notaSaida && (!cartao || !antesDaNota) && intermediador)
        grupo(alvo, QStringLiteral("INCLUIRPARTE=YB"), *intermediador, QStringLiteral("SALVARPARTE=YB"));
    return {};
}

void gerarTagsMDFeCIOT(QStringList& alvo, const std::vector<LinhaTX2>& ciots)
{
    for (const LinhaTX2& l : ciots)
        grupo(alvo, QStringLiteral("INCLUIRINFCIOT"), l, QStringLiteral("SALVARINFCIOT"));
}

void gerarTagsMDFeContratante(QStringList& alvo, const std::vector<LinhaTX2>& contratantes)
{
    for (const LinhaTX2& l : contratantes)
        grupo(alvo, QStringLiteral("INCLUIRINFCONTRATANTE"), l, QStringLiteral("SALVARINFCONTRATANTE"));
}

void gerarTagsMDFeSeguro(QStringList& alvo, const std::vector<SeguroMDFe>& seguros)
{
    for (const SeguroMDFe& s : seguros) {
        alvo << QStringLiteral("incluirseg");
        escreverTagsTX2(alvo, s.seguro);
        // The registration numbers belong to their insurance row, so they go in before salvarseg
        // closes it.
        for (const LinhaTX2& a : s.averbacoes)
            grupo(alvo, QStringLiteral("INCLUIRNAVER"), a, QStringLiteral("SALVARNAVER"));
        alvo << QStringLiteral("salvarseg");
    }
}

// Compares after trimming and returns the trimmed text, so " 5 " gives "2" and " 1 " gives "1".
QString responsavelSeguroMDFe(const QString& armazenado)
{
    const QString s = armazenado.trimmed();
    if (s == QLatin1String("4"))
        return QStringLiteral("1");
    if (s == QLatin1String("5"))
        return QStringLiteral("2");
    return s;
}

} // namespace talvo::edoc
