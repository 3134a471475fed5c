/*
 * Builds the import text of one note by appending records to a single string in a fixed order:
 * identification, references, parties, items, totals, carrier, instalments and additional data.
 * MontaTextoNotaNFe leads and hands each item to escreveItem, which picks the tax fields by
 * situation code through camposICMS and contribuicao. A code without a record travels back up as a
 * message, and the partial text is dropped with the writer. Values are read by column name through
 * RegistroNFe, so a misspelt column shows up as an empty field, not as an error.
 */
#include "edoc/U_NFe_Layout.h"

#include "frame/U_Utilitarios.h"

#include <QStringList>

namespace talvo::edoc {

RegistroNFe::RegistroNFe(std::initializer_list<std::pair<QString, QString>> campos)
{
    for (const auto& [coluna, valor] : campos)
        define(coluna, valor);
}

void RegistroNFe::define(const QString& coluna, const QString& valor)
{
    // Keys are stored in lower case and looked up the same way, so "VDesc" and "vDesc" are one
    // column. Defining a column again replaces its value.
    campos_.insert(coluna.toLower(), valor);
}

QString RegistroNFe::operator[](const QString& coluna) const
{
    // A missing column and an empty one read alike here; contem tells them apart.
    return campos_.value(coluna.toLower());
}

bool RegistroNFe::contem(const QString& coluna) const
{
    return campos_.contains(coluna.toLower());
}

namespace {

const QChar CR = QChar(13);

// Collects the records of one note; texto only grows, so the order of calls is the order of lines
// in the file.
class Escritor {
public:
    void registro(const QString& tag, const QStringList& valores)
    {
        // The tag and every value each end with "|", so "C02" with the value 123 gives "C02|123|"
        // and CR. An empty list gives the tag alone, as in "M|", which is how the group records
        // are written.
        texto += tag + u'|';
        for (const QString& v : valores)
            texto += v + u'|';
        texto += CR;
    }
    void registro(const QString& tag, const RegistroNFe& linha, std::initializer_list<const char*> colunas)
    {
        QStringList valores;
        // The order of the columns is the order of the fields. A column absent from the row still
        // adds an empty value, so the fields after it keep their positions.
        for (const char* c : colunas)
            valores << linha[QString::fromLatin1(c)];
        registro(tag, valores);
    }
    QString texto;
};

// The situation as a number; -1 when it is not one.
int comoNumero(const QString& texto)
{
    // Codes compare by value, so "07" and "7" both give 7. Empty or non-numeric text gives -1,
    // which matches none of the codes tested by the callers.
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : -1;
}

// ICMS fields after `orig`, chosen by the item's CST; false when the CST has none.
bool camposICMS(const QString& cst, QList<const char*>& campos)
{
    // Apart from 40, 41 and 50, codes are compared as text after trimming, so "0" is not taken for
    // "00". The order in each list is the field order of the record.
    const QString c = cst.trimmed();
    if (c == u"00")
        campos = {"CST", "modBC", "vBC", "pICMS", "vICMS"};
    else if (c == u"10")
        campos = {"CST", "modBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"};
    else if (c == u"20" || c == u"51")
        campos = {"CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS"};
    else if (c == u"30")
        campos = {"CST", "modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"};
    else if (const int n = comoNumero(c); n == 40 || n == 41 || n == 50)
        campos = {"CST"};
    else if (c == u"60")
        campos = {"CST", "vBCST", "vICMSST"};
    else if (c == u"70" || c == u"90")
        campos = {"CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"};
    else
        return false;
    return true;
}

// The column names of one contribution, so that contribuicao serves both PIS and COFINS with the
// same rules.
struct ColunasContribuicao {
    const char* cst;
    const char* base;
    const char* aliquota;
    const char* valor;
    const char* quantidade;
    const char* valorUnidade;
    const char* registroExtra;  // "Q07" / "S07"
};

const ColunasContribuicao kPIS{"CST_PIS", "vBC_PIS", "pPIS", "vPIS", "qBCProd", "vAliqProd", "Q07"};
// The names must match the item row's columns as spelt here. If CST_CONFINS were not found, the
// code would read as -1 and the whole note would be refused.
const ColunasContribuicao kCOFINS{"CST_CONFINS", "vBC_COFINS", "pCOFINS", "vCOFINS", "qBCProd_COFINS", "vAliqProd_COFINS", "S07"};

// The "Q"/"S" tag record and, for 99, its base record; false for a situation the
// layout does not know.
bool contribuicao(Escritor& w, const QString& tag, const RegistroNFe& item, const ColunasContribuicao& c)
{
    const int cst = comoNumero(item[QString::fromLatin1(c.cst)]);
    // The code decides whether the record carries base and rate, quantity and unit value, or just
    // itself. For 99 the value stays with the code, and base and rate go to the extra record.
    // Other codes, 5 among them, write nothing and return false.
    switch (cst) {
    case 1: case 2:
        w.registro(tag, item, {c.cst, c.base, c.aliquota, c.valor});
        return true;
    case 3:
        w.registro(tag, item, {c.cst, c.quantidade, c.valorUnidade, c.valor});
        return true;
    case 4: case 6: case 7: case 8: case 9:
        w.registro(tag, item, {c.cst});
        return true;
    case 99:
        w.registro(tag, item, {c.cst, c.valor});
        w.registro(QString::fromLatin1(c.registroExtra), item, {c.base, c.aliquota});
        return true;
    default:
        return false;
    }
}

// Item records "H" to "S"; the situation text when one of them is unknown.
QString escreveItem(Escritor& w, const RegistroNFe& item)
{
    const QString onde = QStringLiteral(" (item %1)").arg(item[QStringLiteral("nItem")]);
    w.registro(QStringLiteral("H"), item, {"nItem", "infAdProd"});
    w.registro(QStringLiteral("I"), item, {"cProd", "cEAN", "xProd", "NCM", "EX_TIPI", "genero", "CFOP", "uCom", "qCom",
                                          "vUnCom", "vProd", "cEANtrib", "uTrib", "qTrib", "vUnTrib", "vFrete", "vSeg", "vDesc"});
    w.registro(QStringLiteral("M"), QStringList{});
    w.registro(QStringLiteral("N"), QStringList{});
    QList<const char*> icms;
    // By now "H", "I", "M" and "N" are already in the writer, so a caller that gets a message must
    // discard the text.
    if (!camposICMS(item[QStringLiteral("CST")], icms))
        return QStringLiteral("CST ") + item[QStringLiteral("CST")] + onde;
    // The origin goes first because the lists from camposICMS leave it out.
    QStringList valores{item[QStringLiteral("orig")]};
    for (const char* c : icms)
        valores << item[QString::fromLatin1(c)];
    // The tag suffix comes from the row while the fields come from the CST, so the query must keep
    // TAG_N and CST in agreement. The "O", "Q" and "S" suffixes depend on the row in the same way.
    w.registro(u'N' + item[QStringLiteral("TAG_N")], valores);

    // The comparison is exact: any value other than "SIM" leaves out all the "O" records.
    if (item[QStringLiteral("CRIA_TAG_O")] == u"SIM") {
        w.registro(QStringLiteral("O"), item, {"clEnq", "CNPJProd", "cSelo", "qSelo", "cEnq"});
        const int cstIpi = comoNumero(item[QStringLiteral("CST_IPI")]);
        const QString tagO = u'O' + item[QStringLiteral("TAG_O07_O08")];
        // These four codes carry the value and a base record. Any other, even an unreadable one,
        // is written alone; unlike the ICMS and contribution codes, it does not refuse the note.
        if (cstIpi == 0 || cstIpi == 49 || cstIpi == 50 || cstIpi == 99) {
            w.registro(tagO, item, {"CST_IPI", "vIPI"});
            w.registro(QStringLiteral("O10"), item, {"vBCIPI", "pIPI"});
        } else {
            w.registro(tagO, item, {"CST_IPI"});
        }
    }

    w.registro(QStringLiteral("Q"), QStringList{});
    if (!contribuicao(w, u'Q' + item[QStringLiteral("TAG_Q")], item, kPIS))
        return QStringLiteral("CST_PIS ") + item[QStringLiteral("CST_PIS")] + onde;
    // The "R" records follow every accepted PIS code except 7; the numeric test makes "07" count
    // as well.
    if (comoNumero(item[QStringLiteral("CST_PIS")]) != 7) {
        w.registro(QStringLiteral("R"), item, {"vPIS"});
        w.registro(QStringLiteral("R02"), item, {"vBC_PIS", "pPIS"});
    }
    w.registro(QStringLiteral("S"), QStringList{});
    if (!contribuicao(w, u'S' + item[QStringLiteral("TAG_S")], item, kCOFINS))
        return QStringLiteral("CST_CONFINS ") + item[QStringLiteral("CST_CONFINS")] + onde;
    // An empty string means that the item was written in full.
    return {};
}

} // namespace

QString CabecalhoArquivoNFe(int quantidadeNotas)
{
    return QStringLiteral("NOTA FISCAL|%1|").arg(quantidadeNotas) + CR;
}

TextoNotaNFe MontaTextoNotaNFe(const NotaNFeDados& nota, const QString& tpnf, qint64 numero,
                               const QString& infAdicional)
{
    const RegistroNFe& nf = nota.cabecalho;
    const bool comReferencias = tpnf == u"A" || tpnf == u"DE" || tpnf == u"DS";
    const bool comFatura = tpnf == u"F" || tpnf == u"A";
    Escritor w;
    w.registro(QStringLiteral("A"), nf, {"versao", "id"});
    // The fields are listed by hand because the number comes from the argument, not from the
    // header's nNF: ExportaNFe may have chosen another.
    w.registro(QStringLiteral("B"), {nf[QStringLiteral("cUF")], nf[QStringLiteral("cNF")], nf[QStringLiteral("natOp")],
                                     nf[QStringLiteral("indPag")], nf[QStringLiteral("mod")], nf[QStringLiteral("serie")],
                                     QString::number(numero), nf[QStringLiteral("dEmi")], nf[QStringLiteral("dSaiEnt")],
                                     nf[QStringLiteral("tpNF")], nf[QStringLiteral("cMunFG")], nf[QStringLiteral("tpImp")],
                                     nf[QStringLiteral("tpEmis")], nf[QStringLiteral("cDV")], nf[QStringLiteral("tpAmb")],
                                     nf[QStringLiteral("finNFe")], nf[QStringLiteral("procEmi")], nf[QStringLiteral("verProc")]});
    if (comReferencias) {
        for (const RegistroNFe& r : nota.referencias) {
            // A reference with an access key needs only that key; without one, the note is
            // identified by its state, period, issuer, model, series and number.
            if (!r[QStringLiteral("refNFe")].trimmed().isEmpty())
                w.registro(QStringLiteral("B13"), r, {"refNFe"});
            else
                w.registro(QStringLiteral("B14"), r, {"cUF", "AAMM", "CNPJ", "mod", "serie", "nNF"});
        }
    }
    w.registro(QStringLiteral("C"), nf, {"xNome", "xFant", "IE", "IEST", "IM", "CNAE"});
    w.registro(QStringLiteral("C02"), nf, {"CNPJ"});
    w.registro(QStringLiteral("C05"), nf, {"xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "UF", "CEP", "cPais", "xPais", "fone"});
    w.registro(QStringLiteral("E"), nf, {"xNomedest", "IEdest", "ISUF"});
    w.registro(u'E' + nf[QStringLiteral("TAG_E02_03")], nf, {"CNPJdest"});
    w.registro(QStringLiteral("E05"), nf, {"xLgrdest", "nrodest", "xCpldest", "xBairrodest", "cMundest", "xMundest", "UFdest",
                                          "CEPdest", "cPaisdest", "xPaisdest", "fonedest"});
    // The delivery address is written only for kind "F", and only when the note names a delivery
    // place.
    if (tpnf == u"F" && !nf[QStringLiteral("sequencial_local_entrega")].trimmed().isEmpty())
        w.registro(QStringLiteral("G"), nf, {"CNPJentr", "xLgrentr", "nroentr", "xCplentr", "xBairroentr", "cMunentr",
                                            "xMunentr", "UFentr"});
    for (const RegistroNFe& item : nota.itens) {
        // The first unknown situation ends the note. The text returned is empty, so ok() is false
        // and nothing written so far reaches the caller.
        if (const QString falha = escreveItem(w, item); !falha.isEmpty())
            return {{}, falha};
    }
    w.registro(QStringLiteral("W"), QStringList{});
    w.registro(QStringLiteral("W02"), nf, {"vBC_ICMS", "vICMS", "vBCST_ICMS", "vST", "vProd", "vFrete", "vSeg", "vDesc", "vII",
                                          "vIPI", "vPIS", "vCOFINS", "vOutro", "vNF"});
    w.registro(QStringLiteral("X"), nf, {"modFrete"});
    // Only the exact text "ISENTO" becomes a single blank; other values pass unchanged.
    const QString ie = nf[QStringLiteral("IE_TRANS")] == u"ISENTO" ? QStringLiteral(" ") : nf[QStringLiteral("IE_TRANS")];
    w.registro(QStringLiteral("X03"), {nf[QStringLiteral("xNome_TRANS")], ie, nf[QStringLiteral("xEnder_TRANS")],
                                       nf[QStringLiteral("UF_TRANS")], nf[QStringLiteral("xMun_TRANS")]});
    // The column already holds the tag ("X04"/"X05"), the separator and the digits.
    w.texto += nf[QStringLiteral("CPF_CNPJ_TRANS")] + u'|' + CR;
    w.registro(QStringLiteral("X18"), nf, {"placa", "UF_placa", "RNTC"});
    w.registro(QStringLiteral("X26"), nf, {"qVol", "esp", "marca", "nVol", "pesoL", "pesoB"});
    if (tpnf == u"F")
        w.registro(QStringLiteral("X33"), nf, {"nLacre"});
    if (comFatura) {
        w.registro(QStringLiteral("Y"), QStringList{});
        // "Y02" is written even without instalments, then as "Y02|||||" with its four fields
        // empty. Otherwise its totals come from the first instalment alone, while "Y07" repeats
        // for each.
        const RegistroNFe primeiro = nota.titulos.isEmpty() ? RegistroNFe{} : nota.titulos.first();
        w.registro(QStringLiteral("Y02"), primeiro, {"NFAT", "VOrig", "VDesc", "VLiq"});
        for (const RegistroNFe& t : nota.titulos)
            w.registro(QStringLiteral("Y07"), t, {"NDup", "DVenc", "VDup"});
    }
    // The two texts are joined with nothing between them, so any blank or line break must already
    // be in one of them.
    w.registro(QStringLiteral("Z"), {nf[QStringLiteral("infAdFisco")], nf[QStringLiteral("infCpl")] + infAdicional});
    // Accents are removed once, over the finished text, so this relies on RemoveAcentos leaving
    // "|" and CR as they are.
    return {frame::RemoveAcentos(w.texto), {}};
}

} // namespace talvo::edoc
