/*
 * Prints a transit guide over as many pages as its items and observation need, placing each cell
 * by a table of positions chosen for edible or non-edible goods. Execucao::roda walks the item
 * dataset once, adds up weight and quantity per page, and shares the item rows with the
 * observation text. Each page ends with the data block, which must be written before the page is
 * turned, and rows left empty above the observation are crossed out with x. The typed fields of
 * the window generally come before the dataset's columns. All state lives in one Execucao per
 * call.
 */
#include "layouts/transit_guide_second_edition/GuiaGrande.h"

#include "frame/U_Utilitarios.h"
#include "invoicing/FreteCTRCRegras.h"
#include "layouts/certificates2/DadosCertificado.h"
#include "layouts/certificates2/JanelaCertificadoInspecao.h"
#include "layouts/certificates2/QuadroCertificado.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"
#include "platform/textprint/TRDprint.h"

#include <QDate>

namespace talvo::layouts::guias2 {

using namespace talvo::layouts::certificados2;
using namespace talvo::textprint;

namespace {

// Tells the data block which page it closes: Quebra when more items follow, Continuacao when only
// observation text is left, Fim for the last page. Some layouts move a cell depending on it.
enum class Onde { Quebra, Continuacao, Fim };

// Good for one run: row, totals and remaining observation are not reset at the start of roda.
class Execucao {
public:
    Execucao(void* variavel, const MembroGrande& m) : variavel_(variavel), m_(m) {}

    // The first page keeps rows free for the observation, and later pages give all their rows to
    // items. With 20 rows and 3 reserved, item 17 is followed by the three text rows, item 18
    // opens a new page, and the observation is printed again after the last item.
    void roda()
    {
        janelaCertificado(variavel_); // another window: refused before anything is read
        if (m_.pedrulha) {
            TRDprint& rd = impressora(j());
            rd.TamanhoQteLPP = Oito;
            rd.TamanhoQteLinhas = 48;
            rd.TamanhoQteColunas = 136;
            rd.FonteTamanhoPadrao = S17cpp;
        }
        db::Query& q = itens(j());
        // The order of the row the window stands on, before the dataset moves.
        comestivel_ = comestivelDoPedido(q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger(), m_.programa) == 1;
        f_ = comestivel_ ? m_.comestivel : m_.naoComestivel;
        const int R0 = f_.primeira, N = f_.linhas;

        q.First();
        inicio();
        // Read on the first row, before the loop, because its length decides how many rows the
        // items must leave free.
        obs_ = observacao();
        const qsizetype L = obs_.size();
        if (L == 0) {
            reservadas_ = 0;
            inicioObs_ = R0 + N - 1;
        } else if (L == 1 || L > 8 * qsizetype(f_.largura)) {
            reservadas_ = 0;
            inicioObs_ = R0;
        } else {
            // Rounds up to whole rows. With first row 30, 20 rows, a width of 60 and 130
            // characters, (130 + 59) / 60 gives 3 rows; the start is 30 + 19 - 3 = 46, so x rows
            // may reach row 46 and the text takes 47 to 49.
            reservadas_ = int((L + f_.largura - 1) / f_.largura);
            inicioObs_ = R0 + N - 1 - reservadas_;
        }

        // Only the first row's order and product; the stamps stand or fall with the run.
        CarimboLotes carimbo(j(), m_.programa, !m_.programa.isEmpty());
        carimbo.porLinha(q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger(),
                         q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->AsInteger());

        linha_ = R0;
        int impressos = 0;
        while (!q.Eof()) {
            ++impressos;
            // The counter runs over the whole guide and is not reset per page, so after the first
            // page the second condition alone decides. The dataset already stands on the item that
            // will open the next page.
            if (impressos + reservadas_ > N && linha_ - R0 == N)
                fechaPagina(Onde::Quebra);
            const double peso = colunaNumero(j(), QStringLiteral("PESO"));
            const double quantidade = colunaNumero(j(), QStringLiteral("QUANTIDADE"));
            imp(linha_, f_.descricao, coluna(j(), QStringLiteral("DESCRICAO")));
            imp(linha_, f_.peso, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), peso), 15));
            imp(linha_, f_.quantidade, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.00"), quantidade), 10));
            imp(linha_, f_.natureza, coluna(j(), QStringLiteral("NATUREZA_VOLUME")));
            quantidadePagina_ += quantidade;
            pesoPagina_ += peso;
            q.Next();
            ++linha_;
            VerificaDiversosCertificado(j());
            // Happens once, on the first page, when the items have used the rows not reserved.
            // With nothing reserved the page is already full here and no text is written.
            if (impressos == N - reservadas_)
                while (!obs_.isEmpty() && linha_ - R0 < N)
                    linhaObservacao();
        }
        // Unless the text was placed exactly after the last item, it is read afresh, as it may
        // have been used up on the first page.
        if (impressos != N - reservadas_) {
            obs_ = observacao();
            // An observation the first row did not have gets no reserved row: it follows
            // the last item as a one-character one would, else the trailing rows never end.
            if (L == 0 && !obs_.isEmpty())
                inicioObs_ = R0;
        }
        // Runs until the text is used up and the page is full; each turn moves the row forward or
        // turns the page. Once the text has run out, rows below the start are written empty.
        while (!obs_.isEmpty() || linha_ - R0 < N) {
            if (linha_ - R0 >= N) {
                fechaPagina(Onde::Continuacao);
                if (reservadas_ > 0)
                    inicioObs_ = R0 + N - 1 - reservadas_;
            }
            if (linha_ - R0 < N && linha_ <= inicioObs_) {
                imp(linha_, f_.descricao, frame::ReplicaCaractere(u'x', f_.largura));
                ++linha_;
            }
            // Not an else: the x row above may have moved the row past the start, and the text
            // then follows in the same turn.
            if (linha_ > inicioObs_ && linha_ - R0 < N)
                linhaObservacao();
        }
        blocoDados(Onde::Fim);
        carimbo.concluir();
    }

private:
    // Looks the window up again on each call instead of keeping a reference to it.
    plugin::PrintForm& j() const { return janelaCertificado(variavel_); }

    void imp(int l, int c, const QString& t) { impressora(j()).ImpF(l, c, t, comp17, clNone); }
    void imp(const CelulaGrande& c, const QString& t) { imp(c.l, c.c, t); }

    // An edit holding nothing but blanks counts as empty; otherwise its text is returned
    // untrimmed.
    static QString editOu(const QString& edit, const QString& coluna)
    {
        return edit.trimmed().isEmpty() ? coluna : edit;
    }

    // Fixes the names and the date from the first row, so they stay the same on every page
    // although the dataset moves on.
    void inicio()
    {
        consignatario_ = editOu(texto(j(), QStringLiteral("edit_consignatario")), coluna(j(), QStringLiteral("CONSIGNATARIO")));
        remetente_ = editOu(texto(j(), QStringLiteral("edit_remetente")), coluna(j(), QStringLiteral("REMETENTE")));
        embarcador_ = editOu(texto(j(), QStringLiteral("edit_embarcador")), coluna(j(), QStringLiteral("EMBARCADOR")));
        const QDate d = data(j(), QStringLiteral("edit_data_emissao"));
        // An invalid date, or 30 December 1899, the zero of Delphi dates, counts as not filled in.
        if (d.isValid() && d > QDate(1899, 12, 30))
            data_ = d;
        else if (m_.pedrulha)
            data_ = itens(j()).FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime().date();
        else
            data_ = QDate::currentDate();
    }

    // The outer trim removes the joining blank when one part is missing, so two empty parts give
    // length 0 and not 1.
    QString observacao() const
    {
        return (texto(j(), QStringLiteral("Memo1")).trimmed() + u' ' + coluna(j(), QStringLiteral("OBSERVACAO_CERTIFICADO"))).trimmed();
    }

    void linhaObservacao()
    {
        // The text is cut by width, not at words. Trimming affects the printed piece alone, while
        // the full width is removed, which keeps the number of rows equal to the reserved count.
        imp(linha_, f_.descricao, invoicing::RemoveChar(obs_.left(f_.largura).trimmed()));
        obs_.remove(0, f_.largura);
        ++linha_;
    }

    // The block comes first because it belongs to the page being left and prints its totals; these
    // are cleared afterwards. Pages weighing 100 and 50 therefore show 100 and 50, not a running
    // 150.
    void fechaPagina(Onde onde)
    {
        blocoDados(onde);
        linha_ = f_.primeira;
        impressora(j()).Novapagina();
        pesoPagina_ = quantidadePagina_ = 0;
    }

    // With CheckBox2 marked, the edit's text is taken even when it is empty.
    QString transferencia(const char* edit, const QString& senao) const
    {
        return marcado(j(), QStringLiteral("CheckBox2")) ? texto(j(), QString::fromLatin1(edit)) : senao;
    }

    void blocoDados(Onde onde)
    {
        const plugin::PrintForm& w = j();
        const bool diversos = marcado(w, QStringLiteral("DiversosConsignatarios"));

        const QString notas = texto(w, QStringLiteral("edit_notas"));
        imp(f_.notas, notas.isEmpty() ? coluna(w, QStringLiteral("NOTAS")) : notas);
        imp(f_.serie, texto(w, QStringLiteral("edSerie")));
        imp(f_.pesoTotal, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), pesoPagina_), 15));
        imp(f_.quantidadeTotal, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.00"), quantidadePagina_), 10));
        if (texto(w, QStringLiteral("edGrau1")) != QLatin1String("0"))
            imp(f_.graus, texto(w, QStringLiteral("edGrau1")) + u' ' + texto(w, QStringLiteral("edGrau2")));
        imp(f_.embarque, transferencia("edtPontoEmbarque", coluna(w, QStringLiteral("PONTO_EMBARQUE"))));
        imp(f_.remetente, transferencia("edtRemetente", remetente_));
        imp(f_.marca, transferencia("edtMarca", coluna(w, QStringLiteral("MARCA"))));

        const QString consignatario = texto(w, QStringLiteral("edit_consignatario"));
        imp(f_.consignatario, !consignatario.isEmpty() ? consignatario : diversos ? QStringLiteral("DIVERSOS") : consignatario_);

        // The first source that applies wins: the transfer edit if CheckBox2 is marked, then the
        // dataset's establishment, then the typed SIF, then the dataset's SIF.
        QString origem;
        if (marcado(w, QStringLiteral("CheckBox2")))
            origem = texto(w, QStringLiteral("edtEstabelecimentoOrigem"));
        else if (!coluna(w, QStringLiteral("ESTABELECIMENTO_ORIGEM")).isEmpty())
            origem = coluna(w, QStringLiteral("ESTABELECIMENTO_ORIGEM"));
        else if (!texto(w, QStringLiteral("EdtSIF")).trimmed().isEmpty())
            origem = QStringLiteral("SIF - ") + texto(w, QStringLiteral("EdtSIF"));
        else
            origem = QStringLiteral("SIF - ") + coluna(w, QStringLiteral("SIF"));
        imp(f_.origem, origem);
        imp(f_.embarcador, transferencia("edtEmbarcador", embarcador_));

        // A copy, so the shift for one page leaves the layout's own cell as it was for the next.
        CelulaGrande placas = f_.placas;
        if (m_.placasNaQuebraInedivel && !comestivel_ && onde == Onde::Quebra)
            placas.c = m_.placasNaQuebraInedivel;
        imp(placas, QStringLiteral("ROD: ") + coluna(w, m_.placaVeiculo ? QStringLiteral("PLACA_VEICULO") : QStringLiteral("PLACAS")));

        const QString destino = texto(w, QStringLiteral("edit_destino"));
        imp(f_.destino, !destino.isEmpty() ? destino : diversos ? QStringLiteral("DIVERSOS") : coluna(w, QStringLiteral("DESTINO")));

        const QTime lacre = hora(w, QStringLiteral("VuvoduDateTimeEdit3"));
        // Midnight stands for a time not filled in, so the cell is left out.
        if (lacre != QTime(0, 0))
            imp(f_.horaLacre, format::TimeToStr(lacre));
        imp(f_.numeroLacre, coluna(w, QStringLiteral("NUMERO_LACRE")));
        const double vias = numero(w, QStringLiteral("edVias"));
        if (vias > 0)
            imp(f_.vias, format::FormatFloat(QStringLiteral("00"), vias));

        // Both branches of IMPRIME_DADOS_CERTIFICADO print the date line; only the edible
        // final block moves its year.
        db::Query* verifica = w.query(QStringLiteral("Q_Verifica_Imprime_Dados"));
        // The query may be absent from the window; that counts as not set.
        const bool imprimeDados = verifica && verifica->FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO"))->AsInteger() == 1;
        CelulaGrande cidade = f_.cidade, dia = f_.dia, mes = f_.mes, ano = f_.ano;
        // Zero means the layout has no special row; otherwise city, day, month and year move
        // together.
        if (m_.linhaDataContinuacaoComestivel && comestivel_ && onde == Onde::Continuacao)
            cidade.l = dia.l = mes.l = ano.l = m_.linhaDataContinuacaoComestivel;
        if (m_.anoFinal148 && imprimeDados && comestivel_ && onde == Onde::Fim)
            ano.c = 148;
        imp(cidade, frame::PreencheEsquerda(empresa(w).FieldByName(QStringLiteral("CIDADE"))->AsString(), 30));
        imp(dia, diaData(data_));
        imp(mes, mesData(data_));
        imp(ano, anoData(data_, true));
    }

    void* variavel_;
    // A reference, so the layout description must outlive the run; imprimeGuiaGrande ensures it by
    // using a temporary Execucao within the call.
    const MembroGrande& m_;
    FormaGrande f_{};
    bool comestivel_ = false;
    int linha_ = 0;
    int reservadas_ = 0;
    int inicioObs_ = 0;
    QString obs_;
    double pesoPagina_ = 0, quantidadePagina_ = 0;
    QString consignatario_, remetente_, embarcador_;
    QDate data_;
};

} // namespace

void imprimeGuiaGrande(void* janela, const MembroGrande& membro)
{
    Execucao(janela, membro).roda();
}

} // namespace talvo::layouts::guias2
