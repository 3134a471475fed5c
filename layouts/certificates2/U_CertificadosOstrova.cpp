#include "layouts/certificates2/U_CertificadosOstrova.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Rotinas.h"
#include "frame/U_RotinasBanco.h"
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

namespace talvo::layouts::certificados2 {

using namespace talvo::textprint;

namespace {

constexpr int P = 11; // first item line
constexpr int L = 12; // item lines per page

// Item rows and block totals share this width of 15 and three decimals, and both start at column
// 76, so the page total ends under the weights it sums.
QString pesoTexto(double v)
{
    return frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), v), 15);
}
// Width 10 with two decimals. Rows print it at column 97; the block total takes its column from
// the layout, 97 or, in VorlenaNorte, 96.
QString quantidadeTexto(double v)
{
    return frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.00"), v), 10);
}

// Company 3's name, for the loads whose sender is "CORVELINA".
QString razaoSocialEmpresa3()
{
    // Callers ask for the name once, before their row loop, and keep it in remetente_, so page
    // breaks do not run the query again.
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("Select Razao_Social"), QStringLiteral("  from talvo_fis.empresa"),
                      QStringLiteral(" where codigo_empresa = 3")});
    q.Open();
    return q.FieldByName(QStringLiteral("Razao_Social"))->AsString();
}

// What the family's runs share: the item area, its page break and the closing line.
class Base {
protected:
    // Protected, so no run can be deleted through a Base pointer; the entry points use the runs as
    // temporaries.
    virtual ~Base() = default;
    virtual TRDprint& rd() const = 0;
    // Prints the lines under the item area from peso_ and quantidade_ as they stand at the call.
    // Whatever else an implementation needs, such as PorNota's kept values, has to be set
    // beforehand.
    virtual void blocoDados() = 0;
    virtual QString memo() const = 0;

    void imp(int l, int c, const QString& t, TFonte estilo = comp17) { rd().ImpF(l, c, t, estilo, clNone); }
    // Equality is enough because linha_ grows by one and the test comes before a line is printed.
    // Code that advances by two must not rely on it: from 22 it would reach 24 and miss 23.
    bool cheia() const { return linha_ - P == L; }

    void quebra()
    {
        // The block goes first because it prints the totals cleared below and belongs to the page
        // being finished.
        blocoDados();
        linha_ = P;
        // Uses the remembered line, not linha_, which already points at the new page's first line.
        // It has to precede Novapagina to land on the finished page.
        imp(continuacao_, 124, QStringLiteral("CONTINUA..."));
        rd().Novapagina();
        // Totals are per page, not per run. A page that receives only observation text after a
        // break therefore closes with zero weight and quantity.
        peso_ = quantidade_ = 0;
    }

    // Prints one row and adds it to the page totals without moving linha_; the caller must follow
    // with avancaItem, or the next row prints over this one.
    void item(const QString& descricao, double peso, double quantidade, const QString& natureza)
    {
        // The break comes before the row is printed or added, so the thirteenth row counts towards
        // the second page's totals and not the first's.
        if (cheia())
            quebra();
        imp(linha_, 9, descricao);
        imp(linha_, 76, pesoTexto(peso));
        imp(linha_, 97, quantidadeTexto(quantidade));
        imp(linha_, 110, natureza);
        quantidade_ += quantidade;
        peso_ += peso;
    }

    // The line of the item just printed is where a later break says "CONTINUA...".
    void avancaItem()
    {
        // After twelve rows this holds 22, the last item line, so the marker stands to the right
        // of that item at column 124.
        continuacao_ = linha_;
        ++linha_;
    }

    // Separates the items from the text that follows. Its break is the plain quebra, so a run
    // whose block needs prepared values must load them before calling this.
    void fechamento()
    {
        // With no memo there is nothing to carry over, so a full page is left as it is instead of
        // opening a new one just for the asterisks.
        if (memo().isEmpty() && linha_ - P >= L)
            return;
        if (cheia())
            quebra();
        // No asterisks at the top of a page, where there are no items above to close off.
        if (linha_ != P)
            imp(linha_, 9, QString(73, u'*'), normal);
        ++linha_;
    }

    // Both lines start at P, so a run with no rows still has valid positions.
    int linha_ = P, continuacao_ = P;
    double peso_ = 0, quantidade_ = 0;
};

// The window's items rebuilt with one row group per product and invoice (Ostrova adds
// the invoice's item count and the order's certificate observation).
QStringList itensPorNota(bool ostrova)
{
    // The inner query gives the smallest and largest consignee, destination and address of a
    // group. DECODE returns the value when both are equal and 'DIVERSOS' when they differ;
    // Oracle's DECODE also treats two nulls as equal.
    QStringList l{
        QStringLiteral("SELECT TMP.*,"),
        QStringLiteral("       DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,"),
        QStringLiteral("       DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO,"),
        QStringLiteral("       DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO")};
    // Counted over the grouped rows, not over the raw invoice items, so it matches the number of
    // lines Ostrova prints for the invoice. Ostrova compares its own counter with it to find the
    // invoice's last line.
    if (ostrova)
        l << QStringLiteral("      ,COUNT(1) OVER(PARTITION BY NOTAS) QTDE_ITEM_NOTA");
    // A composition row can replace the description and scale the figures. With QUANTIDADE 2, ten
    // units become 20; with PERCENTUAL 25, a weight of 200 becomes 50. Null or zero in either
    // leaves the summed value unscaled. SEQUENCIAL_PEDIDO ends with a comma only when the
    // observation column follows it.
    l << QStringLiteral("  FROM (")
      << QStringLiteral("SELECT DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), C.DESCRICAO) DESCRICAO,")
      << QStringLiteral("       PROD.ESPECIE_VOLUME NATUREZA_VOLUME,")
      << QStringLiteral("       EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE,")
      << QStringLiteral("       EMPRESA.CIDADE,")
      << QStringLiteral("       EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM,")
      << QStringLiteral("       EMPRESA.RAZAO_SOCIAL REMETENTE,")
      << QStringLiteral("       MAX(NVL(NOTA.MARCA, ' ')) MARCA,")
      << QStringLiteral("       MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI,")
      << QStringLiteral("       MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,")
      << QStringLiteral("       EMPRESA.ESTABELECIMENTO_ORIGEM,")
      << QStringLiteral("       EMPRESA.RAZAO_SOCIAL EMBARCADOR,")
      << QStringLiteral("       SUBSTR(TALVO_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE,")
      << QStringLiteral("       ROMANEIO.PLACA_VEICULO,")
      << QStringLiteral("       MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI,")
      << QStringLiteral("       MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM,")
      << QStringLiteral("       MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI,")
      << QStringLiteral("       MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM,")
      << QStringLiteral("       TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE,")
      << QStringLiteral("       ROMANEIO.NUMERO_LACRE,")
      << QStringLiteral("       NOTA.NOTA_SAIDA NOTAS,")
      << QStringLiteral("       DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * NVL(C.QUANTIDADE,0)) QUANTIDADE,")
      << QStringLiteral("       DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100)) PESO,")
      << QStringLiteral("       COUNT(*) OVER() QUANTIDADE_TOTAL,")
      << QStringLiteral("       SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL,")
      << QStringLiteral("       NOTA.DATA_EMISSAO,")
      << QStringLiteral("       PROD.SIF,")
      << QStringLiteral("       PROD.CODIGO_PRODUTO,")
      << (ostrova ? QStringLiteral("       PED.SEQUENCIAL_PEDIDO,") : QStringLiteral("       PED.SEQUENCIAL_PEDIDO"));
    // A selected column that is not aggregated must also be in GROUP BY, so the same flag adds it
    // there too.
    if (ostrova)
        l << QStringLiteral("       PED.OBSERVACAO_CERTIFICADO");
    // The outer join keeps products that have no composition, while a product with several
    // differing compositions yields several rows. The orders come from CLAUSULA_IN under key 0,
    // which must be filled before the query opens. Ordering by NOTAS keeps an invoice's rows
    // together; without it the runs would see an invoice change more than once and split its
    // certificate.
    l << QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA NOTA,")
      << QStringLiteral("       TALVO_FIN.CLIENTE,")
      << QStringLiteral("       TALVO_FIS.EMPRESA,")
      << QStringLiteral("       TALVO_VEN.ROMANEIO,")
      << QStringLiteral("       TALVO_VEN.ITEM_SAIDA_PRODUTO ITEM,")
      << QStringLiteral("       TALVO_VEN.PRODUTO PROD,")
      << QStringLiteral("       TALVO_VEN.PEDIDO PED,")
      << QStringLiteral("       TALVO_VEN.COMPOSICAO_CERTIFICADO C")
      << QStringLiteral(" WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE")
      << QStringLiteral("   AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA")
      << QStringLiteral("   AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO")
      << QStringLiteral("   AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA")
      << QStringLiteral("   AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO")
      << QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO")
      << QStringLiteral("   AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO")
      << QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)")
      << QStringLiteral("   AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE=0)")
      << QStringLiteral("   AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')")
      << QStringLiteral(" GROUP BY PROD.DESCRICAO_CERTIFICADO, PROD.DESCRICAO_FATURAMENTO, PROD.ESPECIE_VOLUME, PROD.CODIGO_PRODUTO,")
      << QStringLiteral("          EMPRESA.CIDADE||' - '||EMPRESA.UF, EMPRESA.CIDADE, EMPRESA.ENDERECO||' '||EMPRESA.NUMERO,")
      << QStringLiteral("          EMPRESA.RAZAO_SOCIAL, EMPRESA.ESTABELECIMENTO_ORIGEM, EMPRESA.RAZAO_SOCIAL, ROMANEIO.NUMERO_LACRE,")
      << QStringLiteral("          ROMANEIO.DATA_SAIDA, ROMANEIO.CODIGO_VEICULO, ROMANEIO.PLACA_VEICULO, NOTA.DATA_EMISSAO,")
      << (ostrova ? QStringLiteral("          NOTA.NOTA_SAIDA, PED.SEQUENCIAL_PEDIDO, PED.OBSERVACAO_CERTIFICADO, PROD.SIF,")
                  : QStringLiteral("          NOTA.NOTA_SAIDA, PED.SEQUENCIAL_PEDIDO, PROD.SIF,"))
      << QStringLiteral("          C.QUANTIDADE, C.PERCENTUAL, C.DESCRICAO")
      << QStringLiteral(") TMP")
      << QStringLiteral(" ORDER BY NOTAS, CODIGO_PRODUTO");
    return l;
}

// The cells of a data block read from the items: those of the row the dataset stands
// on, or, at an invoice break, those kept from the finished invoice's last row.
struct ValoresDaNota {
    QString meioTransporte, destino, lacre, remetente;

    // The values are matched to the fields by position. All four are QString, so reordering the
    // fields without reordering this list would compile and print them in the wrong cells.
    static ValoresDaNota de(const plugin::PrintForm& w)
    {
        return {coluna(w, QStringLiteral("MEIO_TRANSPORTE")), coluna(w, QStringLiteral("DESTINO")),
                coluna(w, QStringLiteral("NUMERO_LACRE")), coluna(w, QStringLiteral("REMETENTE"))};
    }
};

// The block the invoice-by-invoice layouts share; `quantidadeColuna` and the sender and
// shipper differ between them.
class PorNota : public Base {
protected:
    // Stores the address only; the window is looked up again through j() whenever it is needed.
    explicit PorNota(void* variavel) : variavel_(variavel) {}

    plugin::PrintForm& j() const { return janelaCertificado(variavel_); }
    TRDprint& rd() const override { return impressora(j(), QStringLiteral("RDprint2")); }
    QString memo() const override { return texto(j(), QStringLiteral("Memo1")); }

    // The invoice number as a number; a change from notaAtual_ is what ends a certificate.
    double notaDaLinha() const { return colunaNumero(j(), QStringLiteral("NOTAS")); }

    // Replaces the SQL of the window's own items query, so the window keeps this statement after
    // the run. It must come before First and before any column of the run is read.
    void reabreItens(bool ostrova)
    {
        db::Query& q = itens(j());
        q.SQL().Clear();
        q.SQL().setLines(itensPorNota(ostrova));
        q.Open();
    }

    // The finished invoice's block, its number kept as the run's current invoice.
    void quebraDeNota()
    {
        // The dataset already stands on the next invoice's first row, so the number and the cells
        // come from what was kept of the finished one. Reading the row here would put the next
        // invoice's truck and seal on this certificate.
        notasBloco_ = format::FloatToStr(notaAtual_);
        valores_ = anterior_;
        blocoDados();
        // No "CONTINUA..." here: the certificate is complete, and the next one starts on a fresh
        // page with its own totals.
        linha_ = P;
        rd().Novapagina();
        peso_ = quantidade_ = 0;
        // Moved on last, because the block above still needed the finished invoice's number.
        notaAtual_ = notaDaLinha();
    }

    // Before a page break or the final block: the current row's values.
    void doRegistroAtual()
    {
        // After the loop this relies on the columns still giving the last row once Eof is reached.
        // It fills both the number and the cells, since blocoComum reads the two together.
        notasBloco_ = coluna(j(), QStringLiteral("NOTAS"));
        valores_ = ValoresDaNota::de(j());
    }

    // For a page that fills up within one invoice. The pending row belongs to the same invoice as
    // the page, so its values are right for the block.
    void quebraPagina()
    {
        doRegistroAtual();
        quebra();
    }

    void blocoComum(int colunaQuantidade, const QString& remetente, const QString& embarcador, const QDate& data)
    {
        const plugin::PrintForm& w = j();
        // When the window's flag is set, both consignee and destination give way to "DIVERSOS",
        // whatever was kept for them.
        const bool diversos = marcado(w, QStringLiteral("DiversosConsignatarios"));
        imp(24, 22, notasBloco_);
        imp(24, 52, texto(w, QStringLiteral("edSerie")));
        imp(24, 76, pesoTexto(peso_));
        imp(24, colunaQuantidade, quantidadeTexto(quantidade_));
        imp(24, 116, texto(w, QStringLiteral("edGrau1")) + u' ' + texto(w, QStringLiteral("edGrau2")));
        imp(26, 86, remetente);
        imp(27, 86, diversos ? QStringLiteral("DIVERSOS") : consignatario_);
        imp(28, 86, embarcador);
        imp(29, 29, valores_.meioTransporte);
        imp(29, 86, diversos ? QStringLiteral("DIVERSOS") : valores_.destino);
        imp(30, 30, format::TimeToStr(hora(w, QStringLiteral("VuvoduDateTimeEdit3"))));
        imp(30, 86, valores_.lacre);
        // The mask pads to two digits: 2 prints as "02".
        imp(31, 61, format::FormatFloat(QStringLiteral("00"), numero(w, QStringLiteral("edVias"))));
        // The date uses the normal font while the cells above use comp17, so its columns cannot be
        // compared with theirs.
        imp(34, 76, diaData(data), normal);
        imp(34, 86, mesData(data), normal);
        imp(34, 126, anoData(data, false), normal);
    }

    void* variavel_;
    QString consignatario_, notasBloco_;
    double notaAtual_ = 0;
    // anterior_ is the last printed row, refreshed before the dataset advances; valores_ is what
    // the next block will print. They differ when an invoice has just changed.
    ValoresDaNota valores_, anterior_;
};

// One certificate per invoice, with the observation repeated on its pages. The text is placed as
// soon as only enough lines for it remain, or right after the invoice's last item, and the rest of
// the area is filled with "X".
class Ostrova : public PorNota {
public:
    explicit Ostrova(void* variavel) : PorNota(variavel) {}

    void roda()
    {
        plugin::PrintForm& w = j();
        reabreItens(true);
        db::Query& q = itens(w);
        q.First();
        // The observation and how many item lines it takes, fixed by the first row.
        QString obs = observacao();
        // Fixed for the whole run, although the text itself is rebuilt later from the current
        // row's order.
        const int linhasObs = linhasObservacao(obs);
        const QString consignatario = texto(w, QStringLiteral("edit_consignatario"));
        // A name typed in the window wins over the column; one made only of blanks counts as not
        // typed.
        consignatario_ = consignatario.trimmed().isEmpty() ? coluna(w, QStringLiteral("CONSIGNATARIO")) : consignatario;
        // For the one sender tested here the typed sender and shipper are not consulted: the names
        // come from company 3 and a fixed text. The test is exact, so a difference in case or
        // spacing takes the first branch.
        if (coluna(w, QStringLiteral("REMETENTE")) != QLatin1String("CORVELINA")) {
            const QString remetente = texto(w, QStringLiteral("edit_remetente"));
            const QString embarcador = texto(w, QStringLiteral("edit_embarcador"));
            remetente_ = remetente.trimmed().isEmpty() ? coluna(w, QStringLiteral("REMETENTE")) : remetente;
            embarcador_ = embarcador.trimmed().isEmpty() ? coluna(w, QStringLiteral("EMBARCADOR")) : embarcador;
        } else {
            remetente_ = razaoSocialEmpresa3();
            embarcador_ = QStringLiteral("FRIGORIFICO VORLENA LTDA");
        }
        const QDate emissao = data(w, QStringLiteral("edit_data_emissao"));
        // An empty or invalid issue date falls back to the server's date, not to the
        // workstation's.
        data_ = emissao.isValid() ? emissao : frame::DataServidor().date();
        notaAtual_ = notaDaLinha();
        int itensDaNota = 0;
        while (!q.Eof()) {
            // Tested before the full-page check: when an invoice ends exactly on a full page, this
            // break resets the line and the next check does not break again.
            if (notaDaLinha() != notaAtual_) {
                quebraDeNota();
                // Counts rows per invoice, so a page break leaves it alone.
                itensDaNota = 0;
            }
            if (cheia())
                quebraPagina();
            imp(linha_, 9, coluna(w, QStringLiteral("DESCRICAO")));
            imp(linha_, 76, pesoTexto(colunaNumero(w, QStringLiteral("PESO"))));
            imp(linha_, 97, quantidadeTexto(colunaNumero(w, QStringLiteral("QUANTIDADE"))));
            imp(linha_, 110, coluna(w, QStringLiteral("NATUREZA_VOLUME")));
            ++itensDaNota;
            quantidade_ += colunaNumero(w, QStringLiteral("QUANTIDADE"));
            peso_ += colunaNumero(w, QStringLiteral("PESO"));
            ++linha_;
            // An observation of 100 characters makes 126 + 4 + 100 = 230, two lines, so it is due
            // after the tenth line used. With a shorter list the item count triggers it instead.
            // From 12 lines on, only the item count can, as the line test would need an area with
            // no item in it.
            if (linhasObs > 0
                && (linha_ - P == L - linhasObs || colunaNumero(w, QStringLiteral("QTDE_ITEM_NOTA")) == itensDaNota)) {
                // The rest of the item area: the observation, then lines of "X". A text
                // longer than the area left goes on after a page break, not over the block.
                while (obs.size() > 1 || linha_ - P < L) {
                    if (cheia()) {
                        continuacao_ = linha_;
                        quebraPagina();
                    }
                    // Fills the text's last line up to 126, and once the text is used up produces
                    // whole lines of "X" until the area is full.
                    if (obs.size() < 126)
                        obs += QString(126 - obs.size(), u'X');
                    imp(linha_, 9, invoicing::RemoveChar(obs.left(126).trimmed()));
                    obs.remove(0, 126);
                    ++linha_;
                }
                // The loop consumed the text, so it is rebuilt for the next page. The area is now
                // full, which makes a further row of the same invoice start a new page, where the
                // text is due again.
                obs = observacao();
            }
            // Must stay before Next: after it, the row may already belong to another invoice, and
            // quebraDeNota would have nothing of the finished one.
            anterior_ = ValoresDaNota::de(w);
            q.Next();
            // Taken after the line has advanced, unlike avancaItem: a full area gives 23, so the
            // marker falls between the items and the block.
            continuacao_ = linha_;
            VerificaDiversosCertificado(w);
        }
        // Without an observation a single line of asterisks closes the list, provided there is
        // room and something was printed above it.
        if (semObservacao() && linha_ - P < L && linha_ != P) {
            imp(linha_, 9, QString(126, u'*'));
            ++linha_;
        }
        // Also reached when the query returns no rows; the certificate then has a block with zero
        // totals and no items.
        doRegistroAtual();
        blocoDados();
    }

private:
    QString textoObservacao() const
    {
        // The trim also removes the joining blank, so the result is empty when both the memo and
        // the order's text are blank.
        return (memo() + u' ' + coluna(j(), QStringLiteral("OBSERVACAO_CERTIFICADO"))).trimmed();
    }
    bool semObservacao() const { return textoObservacao().isEmpty(); }
    // The leading 126 asterisks fill one whole line, which pushes "Obs:" to the start of the next.
    QString observacao() const { return frame::ReplicaTexto(QStringLiteral("*"), 126) + QStringLiteral("Obs:") + textoObservacao(); }
    int linhasObservacao(const QString& obs) const
    {
        if (semObservacao())
            return 0;
        // Rounds up: 230 characters take 2 lines, 252 take 2 and 253 take 3.
        return int(obs.size() / 126 + (obs.size() % 126 ? 1 : 0));
    }

    void blocoDados() override { blocoComum(97, remetente_, embarcador_, data_); }

    QString remetente_, embarcador_;
    QDate data_;
};

// One certificate per invoice for the orders picked in the grid. The memo is printed once, after
// the last invoice's items, and so appears on the last certificate only.
class VorlenaNorte : public PorNota {
public:
    explicit VorlenaNorte(void* variavel) : PorNota(variavel) {}

    void roda()
    {
        plugin::PrintForm& w = j();
        // The orders chosen in the grid, and only they, under key 0.
        frame::LimpaClausulaIn(0);
        db::Query& pedidos = Consulta(w, QStringLiteral("Q_Pedidos"));
        // The list must be complete before reabreItens, whose statement reads it. A selected row
        // that cannot be reached is skipped, and with nothing selected no order is inserted.
        for (int i = 0, n = w.selectedRows(QStringLiteral("DBGrid2")); i < n; ++i)
            if (w.gotoSelectedRow(QStringLiteral("DBGrid2"), i))
                frame::InsereClausulaIn(0, pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger());
        reabreItens(false);
        db::Query& q = itens(w);
        q.First();
        consignatario_ = coluna(w, QStringLiteral("CONSIGNATARIO"));
        notaAtual_ = notaDaLinha();
        while (!q.Eof()) {
            if (notaDaLinha() != notaAtual_)
                quebraDeNota();
            // item() has a full-page check of its own, but that one calls the plain quebra, which
            // would print the block with stale kept values. Breaking here first loads the current
            // row and leaves item() nothing to break.
            if (cheia())
                quebraPagina();
            item(coluna(w, QStringLiteral("DESCRICAO")), colunaNumero(w, QStringLiteral("PESO")),
                 colunaNumero(w, QStringLiteral("QUANTIDADE")), coluna(w, QStringLiteral("NATUREZA_VOLUME")));
            anterior_ = ValoresDaNota::de(w);
            q.Next();
            avancaItem();
            VerificaDiversosCertificado(w);
        }
        // fechamento may break the page through the plain quebra, so the last row's values have to
        // be in place before it.
        doRegistroAtual();
        fechando_ = true;
        fechamento();
        fechando_ = false;
        const QString obs = memo().trimmed();
        const qsizetype n = obs.size();
        // At most three lines, 378 characters; what lies beyond is not printed. A text of 300
        // characters gives pieces of 126, 126 and 48.
        if (n > 1)
            pedaco(obs.mid(0, 126));
        if (n > 126)
            pedaco(obs.mid(126, 126));
        if (n > 252)
            pedaco(obs.mid(252, 126));
        doRegistroAtual();
        blocoDados();
    }

private:
    // Breaks through quebraPagina rather than quebra, so the block of the finished page has its
    // values loaded.
    void pedaco(const QString& t)
    {
        if (cheia())
            quebraPagina();
        imp(linha_, 9, invoicing::RemoveChar(t.trimmed()));
        ++linha_;
    }

    void blocoDados() override
    {
        const QString empresa = empresa_();
        // Here the sender follows the invoice's row, the shipper is the current company, and the
        // date is the workstation's own.
        blocoComum(96, valores_.remetente, empresa, QDate::currentDate());
        // The extra cell appears only on a block printed by a break inside fechamento; the flag is
        // down again before the memo pieces and the final block.
        if (fechando_)
            imp(28, 30, empresa);
    }

    // Keep the underscore: a member called empresa would hide the function of that name which this
    // line calls.
    QString empresa_() const { return empresa(j()).FieldByName(QStringLiteral("NOME_EMPRESA"))->AsString(); }

    bool fechando_ = false;
};

// Prints the window's items without touching their SQL and without invoice breaks, so the rows run
// on across invoices and only a full page splits them.
class Vorlena : public Base {
public:
    explicit Vorlena(void* variavel) : variavel_(variavel) {}

    void roda()
    {
        plugin::PrintForm& w = j();
        db::Query& q = itens(w);
        q.First();
        // Consignee, sender and shipper are taken from the first row and hold for the whole run,
        // while the block reads its other item cells from the row current at the time.
        consignatario_ = coluna(w, QStringLiteral("CONSIGNATARIO"));
        if (coluna(w, QStringLiteral("REMETENTE")) == QLatin1String("CORVELINA")) {
            remetente_ = razaoSocialEmpresa3();
            embarcador_ = QStringLiteral("FRIGORIFICO VORLENA LTDA");
        } else {
            remetente_ = coluna(w, QStringLiteral("REMETENTE"));
            embarcador_ = coluna(w, QStringLiteral("EMBARCADOR"));
        }
        while (!q.Eof()) {
            item(coluna(w, QStringLiteral("DESCRICAO")), colunaNumero(w, QStringLiteral("PESO")),
                 colunaNumero(w, QStringLiteral("QUANTIDADE")), coluna(w, QStringLiteral("NATUREZA_VOLUME")));
            q.Next();
            avancaItem();
            VerificaDiversosCertificado(w);
        }
        fechamento();
        // Three chunks at most; the third starts right past the second.
        const QString obs = memo().trimmed();
        const qsizetype n = obs.size();
        if (n > 1)
            pedaco(obs.mid(0, 126));
        if (n > 126)
            pedaco(obs.mid(126, 126));
        if (n > 252)
            pedaco(obs.mid(252, 126));
        blocoDados();
    }

private:
    plugin::PrintForm& j() const { return janelaCertificado(variavel_); }
    TRDprint& rd() const override { return impressora(j(), QStringLiteral("RDprint2")); }
    QString memo() const override { return texto(j(), QStringLiteral("Memo1")); }

    // The plain quebra is enough here, because this block reads the dataset directly and keeps no
    // values that need loading.
    void pedaco(const QString& t)
    {
        if (cheia())
            quebra();
        imp(linha_, 9, invoicing::RemoveChar(t.trimmed()));
        ++linha_;
    }

    // At a break caused by a full page the dataset already stands on the row still to be printed,
    // so invoice, transport, destination and seal come from that row; after the loop they come
    // from the last one.
    void blocoDados() override
    {
        const plugin::PrintForm& w = j();
        const bool diversos = marcado(w, QStringLiteral("DiversosConsignatarios"));
        // When marked, sender and shipper come from the transfer edits even if those are empty;
        // there is no fallback to the item columns.
        const bool transferencia = marcado(w, QStringLiteral("CheckBox2"));
        imp(24, 22, coluna(w, QStringLiteral("NOTAS")));
        imp(24, 52, texto(w, QStringLiteral("edSerie")));
        imp(24, 76, pesoTexto(peso_));
        imp(24, 97, quantidadeTexto(quantidade_));
        imp(24, 116, texto(w, QStringLiteral("edGrau1")) + u' ' + texto(w, QStringLiteral("edGrau2")));
        imp(26, 86, transferencia ? texto(w, QStringLiteral("edtRemetente")) : remetente_);
        imp(27, 86, diversos ? QStringLiteral("DIVERSOS") : consignatario_);
        imp(28, 86, transferencia ? texto(w, QStringLiteral("edtEmbarcador")) : embarcador_);
        imp(29, 29, coluna(w, QStringLiteral("MEIO_TRANSPORTE")));
        imp(29, 86, diversos ? QStringLiteral("DIVERSOS") : coluna(w, QStringLiteral("DESTINO")));
        imp(30, 30, format::TimeToStr(hora(w, QStringLiteral("VuvoduDateTimeEdit3"))));
        imp(30, 86, coluna(w, QStringLiteral("NUMERO_LACRE")));
        imp(31, 61, format::FormatFloat(QStringLiteral("00"), numero(w, QStringLiteral("edVias"))));
        const QDate hoje = QDate::currentDate();
        imp(34, 76, diaData(hoje), normal);
        imp(34, 86, mesData(hoje), normal);
        imp(34, 126, anoData(hoje, false), normal);
    }

    void* variavel_;
    QString consignatario_, remetente_, embarcador_;
};

// Needs no invoice data: the rows come from the stand-alone window's own query and the cells of
// the block from its edits.
class AvulsoOstrova : public Base {
public:
    explicit AvulsoOstrova(void* variavel) : variavel_(variavel) {}

    void roda()
    {
        plugin::PrintForm& w = j();
        // The memo once: the observation is what the user typed.
        QString obs = memo().trimmed();
        // The four parties are read once, before the loop; the other edits are read again for each
        // block.
        consignatario_ = texto(w, QStringLiteral("Edit2"));
        destino_ = texto(w, QStringLiteral("Edit4"));
        remetente_ = texto(w, QStringLiteral("Edit13"));
        embarcador_ = texto(w, QStringLiteral("Edit15"));
        db::Query& q = Consulta(w, QStringLiteral("Q_Certificado_Avulsa"));
        q.First();
        while (!q.Eof()) {
            item(q.FieldByName(QStringLiteral("DESCRICAO"))->AsString(), q.FieldByName(QStringLiteral("PESO"))->AsFloat(),
                 q.FieldByName(QStringLiteral("VOLUME"))->AsFloat(), q.FieldByName(QStringLiteral("NATUREZA"))->AsString());
            q.Next();
            avancaItem();
        }
        fechamento();
        if (linha_ - P < L) {
            while (obs.size() > 1 || linha_ - P < L) {
                if (cheia())
                    quebra();
                // With the text used up, the remaining lines of the area become "X" from edge to
                // edge, so nothing can be added by hand below the observation.
                if (obs.size() < 126)
                    obs += QString(126 - obs.size(), u'X');
                imp(linha_, 9, invoicing::RemoveChar(obs.left(126).trimmed()));
                obs.remove(0, 126);
                ++linha_;
            }
        }
        blocoDados();
    }

private:
    plugin::PrintForm& j() const { return janelaCertificadoAvulsa(variavel_); }
    TRDprint& rd() const override { return impressora(j(), QStringLiteral("RDprint1")); }
    QString memo() const override { return texto(j(), QStringLiteral("Memo1")); }

    void blocoDados() override
    {
        const plugin::PrintForm& w = j();
        imp(24, 22, texto(w, QStringLiteral("Edit8")));
        imp(24, 52, texto(w, QStringLiteral("Edit9")));
        imp(24, 76, pesoTexto(peso_));
        imp(24, 97, quantidadeTexto(quantidade_));
        imp(24, 116, texto(w, QStringLiteral("Edit10")) + u' ' + texto(w, QStringLiteral("Edit11")));
        imp(26, 86, remetente_);
        imp(27, 86, consignatario_);
        imp(28, 36, texto(w, QStringLiteral("Edit14")));
        imp(28, 86, embarcador_);
        imp(29, 29, texto(w, QStringLiteral("Edit3")));
        imp(29, 86, destino_);
        imp(30, 30, texto(w, QStringLiteral("Edit5")));
        imp(30, 86, texto(w, QStringLiteral("Edit6")) + QStringLiteral(" / ") + texto(w, QStringLiteral("Edit14")));
        imp(31, 61, texto(w, QStringLiteral("Edit7")));
        const QDate hoje = QDate::currentDate();
        imp(34, 76, diaData(hoje), normal);
        imp(34, 86, mesData(hoje), normal);
        imp(34, 126, anoData(hoje, false), normal);
    }

    void* variavel_;
    QString consignatario_, destino_, remetente_, embarcador_;
};

} // namespace

// A new run object per call, so line, totals and current invoice start afresh.
void ImprimeCertificadoSanitarioOstrova(void* janela)
{
    janelaCertificado(janela);
    Ostrova(janela).roda();
}

// The window is resolved before the run starts, which matters here because the run's first step
// clears the order list kept in the database.
void ImprimeCertificadoSanitarioVorlenaNorte(void* janela)
{
    janelaCertificado(janela);
    VorlenaNorte(janela).roda();
}

void ImprimeCertificadoSanitarioVorlena(void* janela)
{
    janelaCertificado(janela); // another window: refused before anything is read
    Vorlena(janela).roda();
}

// Resolves the stand-alone window, a different kind from the one the other three entry points
// take.
void ImprimeCertificadoSanitarioAvulsoOstrova(void* janela)
{
    janelaCertificadoAvulsa(janela);
    AvulsoOstrova(janela).roda();
}

} // namespace talvo::layouts::certificados2
