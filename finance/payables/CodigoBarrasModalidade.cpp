/*
 * Checks typed or scanned payment codes and turns them into columns of the payment row. A slip's
 * digitable line is rebuilt into its 44-digit bar code, so the bar code's own check also covers
 * the line, and CortaCodigoBoleto cuts a code by a configured layout. For bills and taxes,
 * DecompoeCodigoBarrasArrecadacao fills a TCodBarFEBRABAN that GravaCodigoArrecadacao copies
 * without checking again, so the decode's message must be empty first. Refusals of slip and
 * collection codes come back as text, empty meaning accepted, while the supplier update throws. No
 * changing state is kept between calls: the row and the database come from the caller.
 */
#include "finance/payables/CodigoBarrasModalidade.h"

#include "frame/U_Utilitarios.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QMap>

#include <stdexcept>

namespace talvo::finance::payables {

using frame::DigitoModulo;
using frame::ValidaCodigoBarras;
using frame::ValidaLinhaDigitavel;

namespace {

QStringList lista(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* s : l)
        r << QString::fromLatin1(s);
    return r;
}

// 1-based substring, shorter at the end of the text.
QString pedaco(const QString& s, int posicao, int tamanho)
{
    // A start outside the text gives an empty piece instead of an error, so joined pieces just
    // come out shorter: from "12345", position 4 with size 5 gives "45" and position 6 gives "".
    if (posicao < 1 || posicao > s.size())
        return {};
    return s.mid(posicao - 1, tamanho);
}

// The value of the digit at a 1-based position. A position outside the text and a character that
// is no digit both read as 0, which the caller cannot tell from a real zero.
int digito(const QString& s, int posicao)
{
    if (posicao < 1 || posicao > s.size())
        return 0;
    const QChar c = s.at(posicao - 1);
    return c.isDigit() ? c.digitValue() : 0;
}

// At most two decimals, without trailing zeros: 12.50 gives "12.5" and 12.00 gives "12". The zeros
// are cut only behind a decimal point, so 100 stays "100" and does not shrink to "1".
QString formata02(double v)
{
    QString t = QString::number(v, 'f', 2);
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    return t;
}

} // namespace

// The order of the entries matters: CaixaCodigoDoBanco picks them by position, so an entry
// inserted or moved here needs its indexes changed there too.
std::vector<CaixaCodigoBoleto> CaixasCodigoBoleto()
{
    return {
        {QStringLiteral("edtCodBarBB"), QStringLiteral("rgTipoLayoutBB"), lista({"30", "31"}), {}},
        {QStringLiteral("edtCodBarSantander"), QStringLiteral("rgTipoLayoutSantander"), lista({"11", "30", "31"}), {}, true},
        {QStringLiteral("edtBanrisulCodBarraTT"), QStringLiteral("rgpBanrisulTipoLayout"), lista({"30", "31"}),
         QStringLiteral("edtBanrisulBancoFornecedorTT")},
        {QStringLiteral("edtCodBarBradesco"), QStringLiteral("rgTipoLayoutBradesco"), lista({"19", "30", "31"}), {}},
        {QStringLiteral("ed_Codigo_Barra"), QStringLiteral("rg_Linha_Barra"), lista({"31"}), {}},
        {QStringLiteral("edtCodBarItau"), QStringLiteral("rgTipoLayoutItau"), lista({"13", "19", "28", "30", "31"}), {}},
        {QStringLiteral("edtCodBarReal"), QStringLiteral("rgTipoLayoutReal"), lista({"30", "31"}), {}},
        {QStringLiteral("edtCodBarHSBC"), QStringLiteral("rgTipoLayoutHSBC"), lista({"31"}), {}},
        {QStringLiteral("edtCodBarUnb"), QStringLiteral("rgTipoLayoutUnb"), lista({"30", "31"}), {}},
        {QStringLiteral("edtSafraCodBarraTT"), QStringLiteral("rgpSafraTipoLayout"), lista({"CAB", "COB"}),
         QStringLiteral("edtSafraBancoFornecedorTT")},
        {QStringLiteral("edtSofisaCodBarraTT"), QStringLiteral("rgpSofisaTipoLayout"), lista({"30", "31"}),
         QStringLiteral("edtSofisaBancoFornecedorTT")},
        {QStringLiteral("edtCodBarCtb"), QStringLiteral("rgTipoLayoutCtb"), lista({"081"}), {}, false, true},
        {QStringLiteral("EdtCodBarraSicoob"), QStringLiteral("RdGTipoLayoutSicoob"), lista({"30", "31"}),
         QStringLiteral("DBEdtCodBancoFornSicoob")},
    };
}

std::optional<CaixaCodigoBoleto> CaixaCodigoDoBanco(int banco, const QString& leiautePagfor)
{
    // Bank number to position in CaixasCodigoBoleto, counted from 0: bank 422 gives 9, the
    // edtSafraCodBarraTT entry. Positions 3 and 4 are absent because bank 237 chooses between them
    // by layout.
    static const QMap<int, int> indice = {{1, 0}, {33, 1}, {41, 2}, {341, 5}, {356, 6}, {399, 7},
                                          {409, 8}, {422, 9}, {637, 10}, {745, 11}, {756, 12}};
    const auto caixas = CaixasCodigoBoleto();
    // Exactly "CNAB 240" selects edtCodBarBradesco; another text, an empty one included, falls to
    // ed_Codigo_Barra.
    if (banco == 237)
        return caixas[leiautePagfor == QLatin1String("CNAB 240") ? 3 : 4];
    if (!indice.contains(banco))
        return std::nullopt;
    return caixas[size_t(indice.value(banco))];
}

// Reorders the line and drops the check digits of its first three fields, at 10, 21 and 32. The
// bar code gets bank (1-3), currency (4), general digit (33), due factor and value (34-47), then
// the free field from 5-9, 11-20 and 22-31: 3 + 1 + 1 + 14 + 5 + 10 + 10 = 44 digits. The length
// is not tested here, so a shorter line gives a shorter code.
QString ConverteLinhaDigitavelCodigoBarras(const QString& linha)
{
    return pedaco(linha, 1, 3) + pedaco(linha, 4, 1) + pedaco(linha, 33, 1) + pedaco(linha, 34, 14)
        + pedaco(linha, 5, 5) + pedaco(linha, 11, 10) + pedaco(linha, 22, 10);
}

QString CodigoBarrasDaLinha(const QString& linha)
{
    if (linha.size() >= 47)
        return ConverteLinhaDigitavelCodigoBarras(linha);
    // The first 33 digits stay in place and the rest is filled to 14: a line that ends in "500"
    // after its general digit gets "00000000000500", due factor 0000 and a value of 5.00. With
    // nothing after digit 33 the field becomes all zeros.
    return ConverteLinhaDigitavelCodigoBarras(linha.left(33) + linha.mid(33).rightJustified(14, u'0'));
}

QString VerificaCodigoBoleto(const QString& texto, bool linha)
{
    // The checks read the line's check digits at 10, 21 and 32, its general digit at 33
    // and the code's at 5: a shorter text has a digit missing. A short fifth field is a
    // slip without a due date whose value's zeros were left out: zero-filled, its due
    // factor must read 0000, else a digit of the factor or the value is missing.
    if (linha) {
        // mid(5, 4) is the due factor, digits 6 to 9 of the bar code. A 46-digit line whose fifth
        // field reads "1230000010000" is filled to "01230000010000"; its factor then reads 0123,
        // so the line is refused as one digit short. The length test stands before the digit
        // checks because those read fixed positions.
        if (texto.size() > 47 || texto.size() < 33
            || (texto.size() < 47 && CodigoBarrasDaLinha(texto).mid(5, 4) != QLatin1String("0000")))
            return QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
        // The fields' digits leave the value and the due factor unchecked: a line with
        // its general digit (33 digits on) also passes that digit of its bar code.
        if (!ValidaLinhaDigitavel(texto) || !ValidaCodigoBarras(CodigoBarrasDaLinha(texto)))
            return QStringLiteral("Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!");
        return {};
    }
    if (texto.size() > 44 || texto.size() < 5)
        return QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    if (!ValidaCodigoBarras(texto))
        return QStringLiteral("Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!");
    return {};
}

QString MensagemBancoFornecedorVazio()
{
    return QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!");
}

// Order By Ordem matters when several rows name the same column, since CortaCodigoBoleto appends
// their pieces in the order it receives them. posicao_maxima repeats on each row the last position
// of the whole layout, the same figure that function works out from its pieces.
QString sqlLeiauteBoleto()
{
    return QStringLiteral(
        "Select /*PRG #6018 */ C.* , MAX(C.posicao + C.tamanho - 1) over() posicao_maxima   From talvo_fin.V_Config_Boleto C"
        "  Where C.Id_Tipo_CodBar = :Id_Tipo_CodBar    and Tipo             = :Tipo  Order By Ordem");
}

// Works in three passes: find the last position the layout needs, empty the named columns, then
// fill them. The length is tested before the first change, so a refused text leaves the row as it
// was. An empty layout changes nothing and counts as accepted.
QString CortaCodigoBoleto(RegistroModalidade& r, const QString& texto, const std::vector<PecaLeiaute>& pecas,
                          const std::function<bool(const QString&)>& pontoFlutuante)
{
    if (pecas.empty())
        return {};
    int maxima = 0;
    // Positions start at 1, so a piece at 20 with size 25 ends at 44, not 45.
    for (const PecaLeiaute& p : pecas)
        maxima = std::max(maxima, p.posicao + p.tamanho - 1);
    if (texto.size() < maxima)
        return QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse "
                              "banco!\nExistem campos parametrizados que vão até a posição %1 e o código de barras "
                              "informado possui apenas %2 posições.")
            .arg(maxima)
            .arg(texto.size());
    // Emptied in a pass of its own: the next loop takes a null column as the sign of its first
    // piece. Without this, a second code would be appended to the values of the one before, and
    // emptying inside that loop would lose the earlier pieces of a shared column.
    for (const PecaLeiaute& p : pecas)
        r.limpa(p.nomeCampo);
    for (const PecaLeiaute& p : pecas) {
        const QString peca = pedaco(texto, p.posicao, p.tamanho);
        const QVariant atual = r.valor(p.nomeCampo);
        if (atual.isNull()) {
            if (p.nomeCampo.compare(QLatin1String("VALOR_DOCUMENTO"), Qt::CaseInsensitive) == 0) {
                bool ok = false;
                // The code carries the amount in cents without a separator: "0000012345" becomes
                // 123.45. A blank piece does not convert and ends in the exception too.
                const double centavos = peca.trimmed().toDouble(&ok);
                if (!ok)
                    throw std::invalid_argument(
                        QStringLiteral("'%1' is not a valid floating point value").arg(peca).toStdString());
                r.define(p.nomeCampo, centavos / 100.0);
            } else {
                r.define(p.nomeCampo, peca);
            }
        } else if (pontoFlutuante && pontoFlutuante(p.nomeCampo)) {
            // A number read back from the row needs a fixed text form before the digits are
            // joined: 12.5 followed by the piece "7" gives "12.57".
            r.define(p.nomeCampo, formata02(atual.toDouble()) + peca);
        } else {
            r.define(p.nomeCampo, atual.toString() + peca);
        }
    }
    return {};
}

QString DecompoeCodigoBarrasArrecadacao(const QString& codigo, const QDate& emissao, TCodBarFEBRABAN& cb)
{
    // Reset first, so that a decode into a reused struct keeps nothing of the previous code, even
    // when the length is refused. After a check digit refusal, however, cb already holds the
    // value, the date and blocks without their digits, so the message decides whether it may be
    // used.
    cb = TCodBarFEBRABAN{};
    if (codigo.size() > 44)
        return QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    cb.codigoBarra = codigo;
    cb.linhaDigitavelBloco1 = pedaco(codigo, 1, 11);
    cb.linhaDigitavelBloco2 = pedaco(codigo, 12, 11);
    cb.linhaDigitavelBloco3 = pedaco(codigo, 23, 11);
    cb.linhaDigitavelBloco4 = pedaco(codigo, 34, 11);
    bool ok = false;
    // Digits 5 to 15 hold the amount in cents: "00000012345" gives 123.45. Text that is no number
    // gives 0 and is not refused here.
    const double valor = pedaco(codigo, 5, 11).toDouble(&ok);
    cb.Valor = ok ? valor / 100.0 : 0;
    // With "6" as the second digit the company's identification is longer and the free field
    // starts at 24 instead of 20; both forms run to digit 44.
    const QString livre = pedaco(codigo, 2, 1) == QLatin1String("6") ? pedaco(codigo, 24, 21) : pedaco(codigo, 20, 25);
    const QDate d = QDate::fromString(livre.left(8), QStringLiteral("yyyyMMdd"));
    // The free field belongs to the issuer and need not begin with a date, so its first eight
    // digits count as the due date only when they form a real one that is not before the issue
    // date. With an issue date of 2024-05-10, "20240531" is taken and "20240501" is ignored.
    // Without a valid issue date there is no lower limit.
    if (livre.size() >= 8 && d.isValid() && (!emissao.isValid() || d >= emissao))
        cb.DataVencimento = d;
    const QString identificador = pedaco(codigo, 3, 1);
    // The third digit names the check rule for the whole code: 6 and 7 mean modulo 10, other
    // values modulo 11.
    const int modulo = identificador == QLatin1String("6") || identificador == QLatin1String("7") ? 10 : 11;
    // The general digit at position 4 is left out of its own calculation, which runs over digits
    // 1-3 and 5-44, 43 in a full code.
    if (DigitoModulo(pedaco(codigo, 1, 3) + pedaco(codigo, 5, 40), modulo) != digito(codigo, 4))
        return QStringLiteral("Atenção! Dígito Verificador não confere!");
    // Added after the general check, since that one runs on the bare code. Each block grows from
    // 11 to 12 digits, which makes the 48 of the digitable line.
    for (QString* b : {&cb.linhaDigitavelBloco1, &cb.linhaDigitavelBloco2, &cb.linhaDigitavelBloco3,
                       &cb.linhaDigitavelBloco4})
        *b += QString::number(DigitoModulo(*b, modulo));
    return {};
}

void GravaCodigoArrecadacao(RegistroModalidade& r, const TCodBarFEBRABAN& cb, bool santander)
{
    // Without a date in the code the column is left alone, so a due date already in the row
    // survives. The other columns are overwritten, the amount even with 0.
    if (cb.DataVencimento.isValid())
        r.define(QStringLiteral("DATA_VENCIMENTO_BOLETO"), cb.DataVencimento);
    r.define(QStringLiteral("LINHA_DIGITAVEL_BLOCO1"), cb.linhaDigitavelBloco1);
    r.define(QStringLiteral("LINHA_DIGITAVEL_BLOCO2"), cb.linhaDigitavelBloco2);
    r.define(QStringLiteral("LINHA_DIGITAVEL_BLOCO3"), cb.linhaDigitavelBloco3);
    r.define(QStringLiteral("LINHA_DIGITAVEL_BLOCO4"), cb.linhaDigitavelBloco4);
    r.define(QStringLiteral("LINHA_DIGITAVEL_BOLETO"), cb.linhaDigitavelBloco1 + cb.linhaDigitavelBloco2
                                                          + cb.linhaDigitavelBloco3 + cb.linhaDigitavelBloco4);
    r.define(QStringLiteral("VALOR"), cb.Valor);
    if (santander)
        r.define(QStringLiteral("VALOR_DOCUMENTO"), cb.Valor);
}

VerificacaoBloco VerificaBlocoLinhaDigitavel(const std::array<QString, 4>& blocos, int indice, bool sofisaOuBanrisul)
{
    using F = VerificacaoBloco::Foco;
    VerificacaoBloco v;
    const QString& bloco = blocos[size_t(indice)];
    // An empty block is accepted with no focus change, so the user can leave a block that is not
    // filled in yet.
    if (bloco.isEmpty())
        return v;
    if (bloco.size() != 12) {
        v.mensagem = QStringLiteral("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
        v.foco = F::Bloco;
        return v;
    }
    // Block 1 is needed first because its third digit chooses the modulo by which the other blocks
    // are checked too.
    if (blocos[0].size() < 12) {
        v.mensagem = QStringLiteral(
            "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.");
        v.foco = sofisaOuBanrisul ? F::CodigoBarras : F::Bloco;
        return v;
    }
    const QString id = pedaco(blocos[0], 3, 1);
    const int modulo = id == QLatin1String("6") || id == QLatin1String("7") ? 10 : 11;
    // The twelfth digit checks the eleven before it. This is the one refusal here that sets
    // `erro`; the length and order messages stay warnings.
    if (DigitoModulo(bloco.left(11), modulo) != digito(bloco, 12)) {
        v.mensagem = QStringLiteral("Atenção! Dígito Verificardo não confere!");
        v.erro = true;
        v.foco = sofisaOuBanrisul ? F::Bloco1 : F::Bloco;
        return v;
    }
    // 48 characters mean four full blocks. Dropping the last digit of each leaves 4 x 11 = 44, the
    // bar code. Until then codigoBarras stays empty, although the block itself is accepted.
    if ((blocos[0] + blocos[1] + blocos[2] + blocos[3]).size() == 48)
        for (const QString& b : blocos)
            v.codigoBarras += b.left(11);
    return v;
}

QString CaixaLeitorCodBar(int banco, const QString& codigo, const QString& leiautePagfor)
{
    // Form "11" changes the box only for banks that have a separate page for bills and taxes; the
    // others answer the same box for any form. Bank 237 has that second page only under "CNAB
    // 240".
    const bool contas = codigo == QLatin1String("11");
    const auto dois = [&](const char* a, const char* b) { return QString::fromLatin1(contas ? a : b); };
    switch (banco) {
    case 1: return QStringLiteral("edtCodBarBB");
    case 33: return dois("edtCodBarraSantanderCtaTriComCodigoBarra", "edtCodBarSantander");
    case 41: return dois("EdtCodBarraBanrisulCtaTriComCodigoBarra", "edtBanrisulCodBarraTT");
    case 237:
        if (leiautePagfor == QLatin1String("CNAB 240"))
            return dois("edtCodBarraBradescoCtaTriComCodigoBarra", "edtCodBarBradesco");
        return QStringLiteral("ed_Codigo_Barra");
    case 341: return QStringLiteral("edtCodBarItau");
    case 356: return QStringLiteral("edtCodBarReal");
    case 399: return QStringLiteral("edtCodBarHSBC");
    case 409: return QStringLiteral("edtCodBarUnb");
    case 422: return QStringLiteral("edtSafraCodBarraTT");
    case 637: return dois("EdtCodBarraSofisaCtaTriComCodigoBarra", "edtSofisaCodBarraTT");
    case 745: return QStringLiteral("edtCodBarCtb");
    case 756: return dois("EdtCodBarraSicoobCtaTriComCodigoBarra", "EdtCodBarraSicoob");
    default: return {};
    }
}

QString TextoPacoteLeitor(const QString& pacote)
{
    // Cuts characters up to code 32 from both ends, which covers a carriage return or line feed
    // around the code; those in the middle stay. A packet of nothing else gives an empty text, as
    // the second loop stops at `i`.
    qsizetype i = 0, f = pacote.size();
    while (i < f && pacote.at(i).unicode() <= 32)
        ++i;
    while (f > i && pacote.at(f - 1).unicode() <= 32)
        --f;
    return pacote.mid(i, f - i);
}

const std::vector<LampadaLeitor>& LampadasLeitor()
{
    // Built once and returned by reference; the entries point to string literals, so callers may
    // keep the pointers.
    static const std::vector<LampadaLeitor> l = {
        {"ComLed1", "lblCodBarBrd", "TabSheet_terceiro"},
        {"ComLed2", "lblCodBarHSBC", "TabSheet2"},
        {"ComLed3", "lblCodBarBrasil", "TabDupBancariaBB"},
        {"ComLed4", "lblCodBarraReal", "TabDupBancariaReal"},
        {"ComLed5", "lblCodBarraUnb", "TabDupBancariaUnb"},
        {"ComLed6", "lblCodBarraCtb", "TabDupBancariaCtb"},
        {"ComLed7", "lblCodBarraItau", "TabDupBancariaItau"},
        {"ComLed8", "lblCodBarraSantander", "TabDupBancariaSantander"},
        {"ComLed9", "Label235", "TabDupBancariaBradesco"},
        {"ComLed10", "Label263", "TabContasTributosComCodigoBarras"},
        {"ComLed11", "Label269", "TabContasTributosComCodigoBarrasSantander"},
        {"ComLed12", "lblSofisaLeitorCodBarraDesativado", "tabSofisaTT"},
        {"ComLed13", "lblBanrisulLeitorCodBarraDesativado", "tabBanrisulTT"},
        {"ComLed14", "lblSafraLeitorCodBarraDesativado", "tabSafraTitulo"},
        {"ComLedSicoob", "LblCodBarSicoob", "TbSDupBancariaSicoob"},
        {"ComLedCtoSicoob", "LblCodBarCtoSicoob", "TbSContasTributosComCodigoBarrasSicoob"},
    };
    return l;
}

QString LegendaLeitor(bool ligado)
{
    return ligado ? QStringLiteral("Leitor CodBar ativado") : QStringLiteral("Leitor CodBar desativado");
}

int TamanhoChavePix(const QString& tipo)
{
    // 14 fits a phone as TeclaChavePix builds it, "+55" and 11 digits, and also the 14 digits of a
    // CNPJ.
    if (tipo == QLatin1String("01") || tipo == QLatin1String("03"))
        return 14;
    if (tipo == QLatin1String("02"))
        return 77;
    return 40;
}

std::optional<QString> TeclaChavePix(const QString& tipo, const QString& texto, QChar tecla)
{
    const bool telefone = tipo == QLatin1String("01");
    if (!telefone && tipo != QLatin1String("03"))
        return texto + tecla;
    // Backspace arrives as character 8 and must be handled before the digit filter, which would
    // drop it. On an empty text it removes nothing.
    if (tecla == QChar(8))
        return texto.chopped(std::min<qsizetype>(1, texto.size()));
    if (tecla < QLatin1Char('0') || tecla > QLatin1Char('9'))
        return std::nullopt;
    // The country code goes in with the second digit: "1" followed by "1" becomes "+5511". The
    // isDigit test keeps a lone "+", left after deleting, from getting a second prefix: the next
    // digit 5 gives "+5".
    if (telefone && texto.size() == 1 && texto.at(0).isDigit())
        return QStringLiteral("+55") + texto + tecla;
    return texto + tecla;
}

QString VerificaChavePix(const QString& tipo, QString& chave)
{
    const QString t = chave.trimmed();
    // An empty key passes under every type. On a refusal `chave` keeps the text as typed, since
    // the upper-casing comes after both tests.
    if (tipo == QLatin1String("02") && !t.isEmpty() && !t.contains(u'@'))
        return QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\nFavor verificar.");
    if (tipo == QLatin1String("03") && !t.isEmpty() && t.size() != 11 && t.size() != 14)
        return QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\nFavor verificar.");
    chave = chave.toUpper();
    return {};
}

// Runs a single UPDATE whose columns depend on bank and form: the Pix key and its type, or the
// bank account data. Both need the form and the bank to match, so bank 341 with form "01" updates
// the account. A refused key throws before the row or the database is touched.
AtualizacaoFornecedor AtualizaFornecedorModalidade(db::Database& base, RegistroModalidade& r, double fornecedor)
{
    AtualizacaoFornecedor a;
    const int banco = int(r.numero(QStringLiteral("CODIGO_BANCO_MODALIDADE")));
    const QString forma = r.texto(QStringLiteral("MODALIDADE_PAGAMENTO"));
    a.pix = (banco == 341 || banco == 237 || banco == 41 || banco == 637)
        && (forma == QLatin1String("45") || forma == QLatin1String("47"));
    db::Query q;
    q.SetDatabase(&base);
    // Binds a column of the row as text; null and empty take the same path.
    const auto texto = [&](const char* param, const char* campo) {
        const QVariant v = r.valor(QString::fromLatin1(campo));
        if (v.isNull() || v.toString().isEmpty())
            q.ParamByName(QString::fromLatin1(param))->SetAsString(QString());
        else
            q.ParamByName(QString::fromLatin1(param))->SetAsString(v.toString());
    };
    if (a.pix) {
        QString chave = r.texto(QStringLiteral("CHAVE_PIX"));
        const QString recusa = VerificaChavePix(r.texto(QStringLiteral("TIPO_CHAVE")), chave);
        if (!recusa.isEmpty())
            throw RecusaChavePix(recusa.toStdString());
        // The upper-cased key goes back to the row before the parameters are bound, because
        // `texto` reads the row and not `chave`. An empty column is left as it is.
        if (!r.vazio(QStringLiteral("CHAVE_PIX")))
            r.define(QStringLiteral("CHAVE_PIX"), chave);
        q.SQL().setLines({QStringLiteral("UPDATE /*PRG #6018 */ talvo_mat.fornecedor "),
                          QStringLiteral("   SET tipo_chave = :tipo_chave, "), QStringLiteral("       chave_pix  = :chave_pix "),
                          QStringLiteral(" WHERE codigo_fornecedor = :fornecedor ")});
        texto("tipo_chave", "TIPO_CHAVE");
        texto("chave_pix", "CHAVE_PIX");
    } else {
        q.SQL().setLines({QStringLiteral("UPDATE /*PRG #6018 */ talvo_mat.fornecedor "),
                          QStringLiteral("   SET codigo_banco = :banco, "), QStringLiteral("       codigo_agencia = :agencia, "),
                          QStringLiteral("       digito_agencia = :digito_agencia, "),
                          QStringLiteral("       conta_corrente_fornecedor = :conta, "),
                          QStringLiteral("       digito_conta_corrente = :digito_conta "),
                          QStringLiteral(" WHERE codigo_fornecedor = :fornecedor ")});
        // An empty bank is bound through Clear(), so it is not passed on as a number.
        if (r.vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")))
            q.ParamByName(QStringLiteral("banco"))->Clear();
        else
            q.ParamByName(QStringLiteral("banco"))->SetAsFloat(r.numero(QStringLiteral("CODIGO_BANCO_FORNECEDOR")));
        // Agency and account are text columns: bound as text, leading zeros kept.
        texto("agencia", "CODIGO_AGENCIA_FORNECEDOR");
        texto("digito_agencia", "DIGITO_AGENCIA_FORNECEDOR");
        texto("conta", "CONTA_CORRENTE_FORNECEDOR");
        texto("digito_conta", "DIGITO_CONTA_FORNECEDOR");
    }
    q.ParamByName(QStringLiteral("fornecedor"))->SetAsFloat(fornecedor);
    q.ExecSQL();
    a.linhas = int(q.RowsAffected());
    return a;
}

QString MensagemAtualizacaoFornecedor(const AtualizacaoFornecedor& a)
{
    // Zero rows means that no supplier has the given code, and this is reported for both kinds of
    // update. A successful Pix update answers an empty text, so there is nothing to show.
    if (a.linhas == 0)
        return QStringLiteral("Fornecedor não localizado! Nenhum dado foi atualizado.");
    return a.pix ? QString() : QStringLiteral("Dados atualizados!");
}

} // namespace talvo::finance::payables
