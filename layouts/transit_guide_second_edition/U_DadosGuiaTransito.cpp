/*
 * Supplies the cell formatting, foot blocks and page loop that transit guides are printed with.
 * The four ImprimeDadosGuiaTransito functions each write a whole foot at fixed cells, shifted by
 * the window's ColunaBase, with sums from its page total fields. GuiaPequena walks the items
 * itself: modeloA and modeloB both run imprimeLinhas, then the observation, the foot callback and
 * concluir. It copies its running sums to the window after each item, into the fields
 * totaisDaPagina reads. A page-break callback has to print the foot before calling novaPagina,
 * which zeroes the sums.
 */
#include "layouts/transit_guide_second_edition/U_DadosGuiaTransito.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "invoicing/FreteCTRCRegras.h"
#include "layouts/certificates2/DadosCertificado.h"
#include "layouts/certificates2/JanelaCertificadoInspecao.h"
#include "layouts/certificates2/QuadroCertificado.h"
#include "layouts/common/LayoutKit.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"
#include "platform/textprint/TRDprint.h"

namespace talvo::layouts::guias2 {

using namespace talvo::layouts::certificados2;
using namespace talvo::textprint;

namespace {

QString col(const plugin::PrintForm& j, const char* nome)
{
    return coluna(j, QString::fromLatin1(nome));
}

// An offset in columns that imp adds to each cell; listaSif moves it for a while to place its
// entries.
int base(const plugin::PrintForm& j)
{
    return j.field(QStringLiteral("ColunaBase")).toInt();
}

// Columns here are relative to ColunaBase, unlike those of GuiaPequena::imp, which are absolute.
void imp(plugin::PrintForm& j, int l, int c, const QString& t, TFonte f = comp17)
{
    impressora(j).ImpF(l, base(j) + c, t, f, clNone);
}

double configuracao(const plugin::PrintForm& j, const char* coluna)
{
    db::Query* q = j.query(QStringLiteral("Q_Verifica_Imprime_Dados"));
    // A window without this query reads as 0 for each setting, which makes usaBlocoLacre answer
    // false.
    if (!q)
        return 0;
    return q->FieldByName(QString::fromLatin1(coluna))->AsFloat();
}

// METODO_C: the totals to print are the page's own sums.
void totaisDaPagina(plugin::PrintForm& j)
{
    if (!metodoC())
        return;
    // pesoPagina and quantidadePagina read these two fields, so the copy has to come before them
    // in a foot. Outside METODO_C the fields keep the values they already hold.
    j.setField(QStringLiteral("TotalQuantidadePagina"), j.field(QStringLiteral("TotalQuantidade")).toDouble());
    j.setField(QStringLiteral("TotalPesoPagina"), j.field(QStringLiteral("TotalPeso")).toDouble());
}

QString pesoPagina(const plugin::PrintForm& j)
{
    return peso15(j.field(QStringLiteral("TotalPesoPagina")).toDouble());
}

QString quantidadePagina(const plugin::PrintForm& j)
{
    return quantidade(j.field(QStringLiteral("TotalQuantidadePagina")).toDouble(), QStringLiteral(",0.00"), 9);
}

// Origin establishment of the Rudessa and Ormelo blocks.
QString origem(const plugin::PrintForm& j, bool m)
{
    // The ticked box is asked first and wins even with an empty edit. After it, METODO_C leaves
    // the cell empty, since listaSif fills that row with its own label and numbers.
    if (marcado(j, QStringLiteral("CheckBox2")))
        return texto(j, QStringLiteral("edtEstabelecimentoOrigem"));
    if (m)
        return {};
    const QString e = col(j, "ESTABELECIMENTO_ORIGEM");
    return e.isEmpty() ? col(j, "MARCA") + QStringLiteral(" - S.I.F ") + col(j, "SIF") : e;
}

// The SIF list, five columns apart; the column offset comes back afterwards.
void listaSif(plugin::PrintForm& j, bool m, int linha, int rotulo, int inicio)
{
    db::Query& sif = Consulta(j, QStringLiteral("Q_SIF"));
    // Closing and opening runs the query again, so the list is not one left over from an earlier
    // opening.
    sif.Close();
    sif.Open();
    // The label is printed even when the list turns out empty. Without METODO_C there is no label
    // and rotulo is ignored.
    if (m)
        imp(j, linha, rotulo, QStringLiteral("S.I.F."));
    if (sif.IsEmpty())
        return;
    // Kept as the QVariant itself, so the field gets back exactly what it held.
    const QVariant lembrada = j.field(QStringLiteral("ColunaBase"));
    for (sif.First(); !sif.Eof(); sif.Next()) {
        imp(j, linha, inicio, (m ? QStringLiteral(" ") : QStringLiteral(",")) + sif.FieldByName(QStringLiteral("SIF"))->AsString());
        // Moving the shared offset moves the next entry: with inicio 50 and an offset of 0, the
        // numbers go to columns 50, 55 and 60. The offset must be restored after the loop, or the
        // foot's remaining cells would shift as well.
        j.setField(QStringLiteral("ColunaBase"), base(j) + 5);
    }
    j.setField(QStringLiteral("ColunaBase"), lembrada);
}

// METODO_C: OBSERVACAO_CERTIFICADO in two pieces of 82.
void observacaoCertificado(plugin::PrintForm& j, int linha, int coluna)
{
    QString obs = col(j, "OBSERVACAO_CERTIFICADO");
    if (obs.trimmed().isEmpty())
        return;
    imp(j, linha, coluna, invoicing::RemoveChar(obs.left(82).trimmed()));
    // The second piece starts at character 83 of the raw text, as trimming applies only to the
    // printed copy. A text of 100 characters gives pieces of 82 and 18, and what lies beyond 164
    // is not printed.
    obs.remove(0, 82);
    if (!obs.trimmed().isEmpty())
        imp(j, linha + 1, coluna, invoicing::RemoveChar(obs.left(82).trimmed()));
}

// The four columns are city, day, month and year. With comAno false the fourth is not used, and
// the callers print the year themselves one row lower. The date is today's, not the typed issue
// date.
void linhaData(plugin::PrintForm& j, int linha, const int (&c)[4], bool quatro, bool comAno = true)
{
    const QDate hoje = QDate::currentDate();
    imp(j, linha, c[0], cidade24(col(j, "CIDADE")), normal);
    imp(j, linha, c[1], diaData(hoje), normal);
    imp(j, linha, c[2], mesData(hoje), normal);
    if (comAno)
        imp(j, linha, c[3], anoData(hoje, quatro), normal);
}

} // namespace

QString peso15(double v)
{
    return frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), v), 15);
}

// The mask sets the decimals and largura the cell width, so callers can line up figures under a
// column.
QString quantidade(double v, const QString& mascara, int largura)
{
    return frame::PreencheEsquerda(format::FormatFloat(mascara, v), largura);
}

QString graus(const plugin::PrintForm& j)
{
    return texto(j, QStringLiteral("edGrau1")) + u' ' + texto(j, QStringLiteral("edGrau2"));
}

QString vias(const plugin::PrintForm& j)
{
    return format::FormatFloat(QStringLiteral("00"), numero(j, QStringLiteral("edVias")));
}

QString notas(const plugin::PrintForm& j)
{
    // Any typed character counts here, even a blank, whereas editOuColuna trims before it decides.
    const QString t = texto(j, QStringLiteral("edit_notas"));
    return t.isEmpty() ? col(j, "NOTAS") : t;
}

QString ouTransferencia(const plugin::PrintForm& j, const QString& edit, const QString& senao)
{
    // A ticked box prints the edit as it stands, so an empty edit gives an empty cell and not
    // senao.
    return marcado(j, QStringLiteral("CheckBox2")) ? texto(j, edit) : senao;
}

QString celulaConsignatario(const plugin::PrintForm& j, const QString& senao)
{
    // Typed text comes first, then the mark for several consignees, and senao last.
    const QString t = texto(j, QStringLiteral("edit_consignatario"));
    if (!t.isEmpty())
        return t;
    return marcado(j, QStringLiteral("DiversosConsignatarios")) ? QStringLiteral("DIVERSOS") : senao;
}

QString celulaDestino(const plugin::PrintForm& j)
{
    // Follows the same order as the consignee cell, with the DESTINO column as the last resort.
    const QString t = texto(j, QStringLiteral("edit_destino"));
    if (!t.isEmpty())
        return t;
    return marcado(j, QStringLiteral("DiversosConsignatarios")) ? QStringLiteral("DIVERSOS") : col(j, "DESTINO");
}

QString horaLacre(const plugin::PrintForm& j)
{
    // 00:00 means that no hour was given and prints as blank.
    const QTime t = hora(j, QStringLiteral("VuvoduDateTimeEdit3"));
    return t == QTime(0, 0) ? QString() : format::TimeToStr(t);
}

QString cidade24(const QString& texto)
{
    return frame::PreencheEsquerda(texto, 24);
}

QString editOuColuna(const plugin::PrintForm& j, const QString& edit, const QString& coluna)
{
    const QString t = texto(j, edit);
    // The namespace is spelled out because the parameter coluna hides the function of that name.
    return t.trimmed().isEmpty() ? certificados2::coluna(j, coluna) : t;
}

QDate dataEmissao(const plugin::PrintForm& j)
{
    const QDate d = data(j, QStringLiteral("edit_data_emissao"));
    // A date at or before day zero of the Delphi scale counts as empty and gives way to today.
    return d.isValid() && d > QDate(1899, 12, 30) ? d : QDate::currentDate();
}

bool usaBlocoLacre(const plugin::PrintForm& j)
{
    // Both settings have to agree: the first exactly 1 and the second exactly 0.
    return configuracao(j, "IMPRIME_DADOS_CERTIFICADO") == 1 && configuracao(j, "SOMA_FRETE_NOTA") == 0;
}

// Splits the text at its line breaks and wraps each paragraph at blanks. largura must be positive,
// because a cut of zero characters would never shorten the paragraph.
QStringList linhasMemo(const QString& texto, int largura)
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only one closing line break is dropped: "a" followed by a break gives one line, and a second
    // break adds an empty one.
    if (t.endsWith(u'\n'))
        t.chop(1);
    QStringList linhas;
    // Splitting an empty string would give one empty line; callers rely on an empty list to tell
    // that there is no memo.
    if (texto.isEmpty())
        return linhas;
    for (QString p : t.split(u'\n')) {
        if (p.isEmpty()) {
            linhas << QString();
            continue;
        }
        while (p.size() > largura) {
            // The search starts at index largura itself, so a blank just after a full line still
            // counts. At width 10, "abcd fghij klm" breaks at index 10 into "abcd fghij" and
            // "klm", and "abcde fghij klm" breaks at 5 into "abcde" and "fghij klm".
            qsizetype corte = p.lastIndexOf(u' ', largura);
            // With no blank to use, the word is cut at the width. The test also catches -1, which
            // would otherwise remove nothing and keep the loop going for ever.
            if (corte <= 0) {
                linhas << p.left(largura);
                p.remove(0, largura);
            } else {
                linhas << p.left(corte);
                p.remove(0, corte + 1);
            }
        }
        linhas << p;
    }
    return linhas;
}

void ImprimeDadosGuiaTransitoRudessa(plugin::PrintForm& j)
{
    // Must run before the weight and quantity cells, which read the fields it fills.
    totaisDaPagina(j);
    const bool m = metodoC();
    imp(j, 23, 25, notas(j));
    imp(j, 23, 55, texto(j, QStringLiteral("edSerie")));
    imp(j, 23, 71, pesoPagina(j));
    imp(j, 23, 92, quantidadePagina(j));
    imp(j, 23, 107, graus(j));
    imp(j, 24, 31, ouTransferencia(j, QStringLiteral("edtPontoEmbarque"), col(j, "PONTO_EMBARQUE")));
    imp(j, 24, 95, ouTransferencia(j, QStringLiteral("edtRemetente"), col(j, "REMETENTE")));
    imp(j, 25, 28, ouTransferencia(j, QStringLiteral("edtMarca"), col(j, "MARCA")));
    imp(j, 25, 98, celulaConsignatario(j, texto(j, QStringLiteral("ConsignatarioAnterior"))));
    imp(j, 26, 39, origem(j, m));
    if (m)
        listaSif(j, true, 26, 45, 50);
    else
        listaSif(j, false, 26, 0, 52);
    imp(j, 26, 97, ouTransferencia(j, QStringLiteral("edtEmbarcador"), col(j, "EMBARCADOR")));
    imp(j, 27, 30, col(j, "MEIO_TRANSPORTE"));
    imp(j, 27, 92, celulaDestino(j));
    imp(j, 28, 96, col(j, "NUMERO_LACRE"));
    imp(j, 28, 40, horaLacre(j));
    imp(j, 29, m ? 80 : 75, vias(j));
    // METODO_C puts the observation on rows 30 and 31 and the whole date on row 32. Otherwise
    // city, day and month share row 33 and the year stands alone on row 34.
    if (m) {
        observacaoCertificado(j, 30, 15);
        linhaData(j, 32, {25, 77, 95, 126}, true);
    } else {
        linhaData(j, 33, {45, 86, 96, 0}, true, false);
        imp(j, 34, 125, anoData(QDate::currentDate(), true), normal);
    }
}

// Runs through the same cells as the Rudessa foot on other rows, so a change to what a cell
// contains usually concerns both.
void ImprimeDadosGuiaTransitoOrmelo(plugin::PrintForm& j)
{
    totaisDaPagina(j);
    const bool m = metodoC();
    imp(j, 23, 25, notas(j));
    imp(j, 23, 49, texto(j, QStringLiteral("edSerie")));
    imp(j, 23, 71, pesoPagina(j));
    imp(j, 23, 92, quantidadePagina(j));
    imp(j, 23, 107, graus(j));
    imp(j, 26, 31, ouTransferencia(j, QStringLiteral("edtPontoEmbarque"), col(j, "PONTO_EMBARQUE")));
    imp(j, 26, 95, ouTransferencia(j, QStringLiteral("edtRemetente"), col(j, "REMETENTE")));
    imp(j, 27, 28, ouTransferencia(j, QStringLiteral("edtMarca"), col(j, "MARCA")));
    imp(j, 27, 98, celulaConsignatario(j, texto(j, QStringLiteral("ConsignatarioAnterior"))));
    imp(j, 28, 39, origem(j, m));
    if (m)
        listaSif(j, true, 28, 52, 58);
    else
        listaSif(j, false, 28, 0, 52);
    imp(j, 28, 97, ouTransferencia(j, QStringLiteral("edtEmbarcador"), col(j, "EMBARCADOR")));
    imp(j, 29, 30, col(j, "MEIO_TRANSPORTE"));
    imp(j, 29, 92, celulaDestino(j));
    imp(j, 30, 96, col(j, "NUMERO_LACRE"));
    imp(j, 31, 40, horaLacre(j));
    // The observation takes rows 32 and 33 under METODO_C, which puts the copies on row 31 and the
    // date on 34.
    if (m) {
        imp(j, 31, 80, vias(j));
        observacaoCertificado(j, 32, 15);
        linhaData(j, 34, {45, 90, 100, 130}, true);
    } else {
        imp(j, 32, 75, vias(j));
        linhaData(j, 33, {45, 86, 96, 0}, true, false);
        imp(j, 34, 125, anoData(QDate::currentDate(), true), normal);
    }
}

// Does not call totaisDaPagina, so both page total fields must be set before this runs. The
// transfer box has no effect on its cells.
void ImprimeDadosGuiaTransitoLacre(plugin::PrintForm& j)
{
    imp(j, 22, 25, notas(j));
    imp(j, 22, 49, texto(j, QStringLiteral("edSerie")));
    imp(j, 22, 71, pesoPagina(j));
    imp(j, 22, 92, quantidadePagina(j));
    imp(j, 22, 107, graus(j));
    imp(j, 25, 31, col(j, "PONTO_EMBARQUE"));
    imp(j, 25, 95, col(j, "REMETENTE"));
    imp(j, 26, 31, QStringLiteral("ORMELO"));
    imp(j, 26, 95, celulaConsignatario(j, texto(j, QStringLiteral("ConsignatarioAnterior"))));
    const QString e = col(j, "ESTABELECIMENTO_ORIGEM");
    imp(j, 28, 31, e.isEmpty() ? QStringLiteral("ORMELO - S.I.F ") + col(j, "SIF") : e);
    imp(j, 28, 95, col(j, "EMBARCADOR"));
    imp(j, 29, 30, col(j, "MEIO_TRANSPORTE"));
    imp(j, 29, 95, celulaDestino(j));
    // The recorded hour and the typed one have a row each, 30 and 31.
    imp(j, 30, 40, col(j, "HORA_LACRE"));
    imp(j, 31, 40, horaLacre(j));
    imp(j, 31, 96, col(j, "NUMERO_LACRE") + QStringLiteral(" / S.I.F ") + col(j, "SIF"));
    imp(j, 33, 71, vias(j));
    linhaData(j, 36, {48, 92, 104, 134}, false);
}

// Here too the page totals must already be in the window. Of the transfer edits only edtMarca is
// taken into account.
void ImprimeDadosGuiaTransitoLavrin(plugin::PrintForm& j)
{
    imp(j, 27, 26, notas(j));
    imp(j, 27, 53, texto(j, QStringLiteral("edSerie")));
    imp(j, 27, 80, pesoPagina(j));
    imp(j, 27, 101, quantidadePagina(j));
    imp(j, 27, 116, graus(j));
    imp(j, 29, 40, col(j, "PONTO_EMBARQUE"));
    imp(j, 29, 104, col(j, "REMETENTE"));
    imp(j, 30, 40, ouTransferencia(j, QStringLiteral("edtMarca"), col(j, "MARCA")));
    imp(j, 30, 104, celulaConsignatario(j, texto(j, QStringLiteral("ConsignatarioAnterior"))));
    const QString e = col(j, "ESTABELECIMENTO_ORIGEM");
    imp(j, 31, 40, e.isEmpty() ? QStringLiteral(" - S.I.F ") + col(j, "SIF") : e);
    imp(j, 31, 104, col(j, "EMBARCADOR"));
    imp(j, 32, 39, col(j, "MEIO_TRANSPORTE"));
    imp(j, 32, 104, celulaDestino(j));
    imp(j, 33, 49, col(j, "HORA_LACRE"));
    const QString h = horaLacre(j);
    if (!h.isEmpty())
        imp(j, 33, 49, h);
    imp(j, 33, 105, col(j, "NUMERO_LACRE") + QStringLiteral(" / S.I.F ") + col(j, "SIF"));
    imp(j, 34, 89, vias(j));
    linhaData(j, 40, {49, 99, 113, 143}, false);
}

// Keeps CarimboLotes out of the class declaration; the object lives from one imprimeLinhas to the
// next or to the end of the guide.
struct GuiaPequena::Carimbo {
    explicit Carimbo(plugin::PrintForm& j) : lotes(j, QString()) {}
    CarimboLotes lotes;
};

// cols is passed as a plain pointer, so the compiler does not check its length: it must hold four
// columns, for description, weight, quantity and kind of volume.
GuiaPequena::GuiaPequena(void* variavel, int primeiraLinha, int cols[4])
    : linha(primeiraLinha), primeira(primeiraLinha), variavel_(variavel)
{
    for (int i = 0; i < 4; ++i)
        colunas[i] = cols[i];
    // The result is dropped; the call makes an unsuitable window fail here and not halfway through
    // a print.
    janelaCertificado(variavel_);
}

// Defined here because destroying carimbo_ needs the complete Carimbo type.
GuiaPequena::~GuiaPequena() = default;

plugin::PrintForm& GuiaPequena::j() const
{
    return janelaCertificado(variavel_);
}

void GuiaPequena::imp(int l, int c, const QString& t, TFonte f)
{
    impressora(j()).ImpF(l, c, t, f, clNone);
}

// Takes the names once, with the query on its first item, for callbacks to use on each page.
// destino comes from the column alone, without regard to a typed one.
void GuiaPequena::tomaDados()
{
    consignatario = editOuColuna(j(), QStringLiteral("edit_consignatario"), QStringLiteral("CONSIGNATARIO"));
    destino = coluna(j(), QStringLiteral("DESTINO"));
    remetente = editOuColuna(j(), QStringLiteral("edit_remetente"), QStringLiteral("REMETENTE"));
    embarcador = editOuColuna(j(), QStringLiteral("edit_embarcador"), QStringLiteral("EMBARCADOR"));
    emissao = dataEmissao(j());
}

// cheia is asked before each item and fimDePagina must bring linha back to the top, normally
// through novaPagina. aposLinha may be empty.
void GuiaPequena::imprimeLinhas(const std::function<bool()>& cheia, const std::function<void()>& fimDePagina,
                                const std::function<void()>& aposLinha)
{
    db::Query& q = itens(j());
    q.First();
    tomaDados();
    carimbo_ = std::make_unique<Carimbo>(j());
    if (!q.IsEmpty())
        carimbo_->lotes.umaVez();
    linha = primeira;
    somaQuantidade = somaPeso = 0;
    while (!q.Eof()) {
        if (cheia())
            fimDePagina();
        const double peso = colunaNumero(j(), QStringLiteral("PESO"));
        const double qtd = colunaNumero(j(), QStringLiteral("QUANTIDADE"));
        imp(linha, colunas[0], coluna(j(), QStringLiteral("DESCRICAO")));
        imp(linha, colunas[1], peso15(peso));
        imp(linha, colunas[2], quantidade(qtd, QStringLiteral(",0.00"), 9));
        imp(linha, colunas[3], coluna(j(), QStringLiteral("NATUREZA_VOLUME")));
        // Runs while the query still stands on the item just printed, and may use up further rows
        // by moving linha.
        if (aposLinha)
            aposLinha();
        // Added after the page break, so a foot printed by fimDePagina does not count the item
        // that follows it.
        somaQuantidade += qtd;
        somaPeso += peso;
        q.Next();
        ++linha;
        plugin::PrintForm& w = j();
        // The window is kept up to date after each item, before the check below is called with it.
        w.setField(QStringLiteral("ConsignatarioInicial"), consignatario);
        w.setField(QStringLiteral("DestinoInicial"), destino);
        w.setField(QStringLiteral("TotalQuantidade"), somaQuantidade);
        w.setField(QStringLiteral("TotalPeso"), somaPeso);
        VerificaDiversosCertificado(w);
    }
}

void GuiaPequena::modeloA(int corpo, int limiteAsteriscos, int asteriscos, int colunaAsteriscos,
                          const QStringList& memo, const std::function<void()>& rodape)
{
    // Equality holds because modeloA passes no aposLinha, so linha moves one row at a time.
    const auto cheia = [&] { return linha - primeira == corpo; };
    const auto quebra = [&] {
        rodape();
        novaPagina();
    };
    imprimeLinhas(cheia, quebra);
    // limiteAsteriscos is separate from corpo: with 10 and 12, eleven items and no memo leave out
    // the asterisk row although there is room for it.
    if (!memo.isEmpty() || linha - primeira < limiteAsteriscos) {
        if (cheia())
            quebra();
        // At the top of a page there are no items above to close off, so the row is skipped.
        if (linha != primeira) {
            imp(linha, colunaAsteriscos, frame::ReplicaCaractere(u'*', asteriscos), normal);
            ++linha;
        }
    }
    for (qsizetype i = 0; i < memo.size(); ++i) {
        if (cheia())
            quebra();
        if (i == 0 || linha == primeira)
            imp(linha, 6, QStringLiteral("OBS : "), normal);
        // The six blanks match the six characters of "OBS : ", so label and text can share column
        // 6 without overlapping.
        imp(linha, 6, QStringLiteral("      ") + memo[i], normal);
        ++linha;
    }
    rodape();
    concluir();
}

void GuiaPequena::modeloB(int corpoLinhas, int corpoObs, QString obs, int largura, int colunaObs,
                          const std::function<void()>& fimDePagina, const std::function<void()>& rodape,
                          const std::function<void()>& aposLinha)
{
    // Rows used are tested with >=: a validity row may carry the body past the limit.
    imprimeLinhas([&] { return linha - primeira >= corpoLinhas; }, fimDePagina, aposLinha);
    // Each slice is padded with asterisks: at width 80, a text of 100 characters gives a full row
    // and one of 20 characters plus 60 asterisks. largura must be positive for the text to be used
    // up.
    while (!obs.isEmpty()) {
        if (linha - primeira >= corpoObs)
            fimDePagina();
        imp(linha, colunaObs, obs.left(largura).leftJustified(largura, u'*'));
        obs.remove(0, largura);
        ++linha;
    }
    // Crosses out the rows left in the body; nothing is printed when the items or the text already
    // reach corpoObs.
    while (linha - primeira < corpoObs) {
        imp(linha, colunaObs, frame::ReplicaCaractere(u'*', largura));
        ++linha;
    }
    rodape();
    concluir();
}

QString observacaoGuia(const QStringList& partes)
{
    QString t;
    for (const QString& p : partes)
        t += p.trimmed();
    t = frame::JuntaLinhas(t);
    // An all-blank text loses even its label, which lets modeloB fill the body with asterisks
    // alone.
    return t.trimmed().isEmpty() ? QString() : QStringLiteral("OBS: ") + t;
}

void GuiaPequena::novaPagina()
{
    linha = primeira;
    impressora(j()).Novapagina();
    // Clears the sums, so the foot has to be printed before this is called.
    somaQuantidade = somaPeso = 0;
}

void GuiaPequena::concluir()
{
    // Without a run of imprimeLinhas there is no stamp object and nothing to close.
    if (carimbo_)
        carimbo_->lotes.concluir();
}

} // namespace talvo::layouts::guias2

#include "layouts/transit_guide_second_edition/BlocoProprio.h"

namespace talvo::layouts::guias2 {

// Runs Q_SIF again before its rows are read. It is const because it changes the window's query and
// no member of this object.
void BlocoProprio::refrescaSif() const
{
    db::Query& sif = Consulta(g.j(), QStringLiteral("Q_SIF"));
    sif.Close();
    sif.Open();
}

} // namespace talvo::layouts::guias2
