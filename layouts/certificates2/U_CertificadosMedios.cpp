#include "layouts/certificates2/U_CertificadosMedios.h"

#include "frame/U_DataModule_Library.h"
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

#include <exception>

namespace talvo::layouts::certificados2 {

using namespace talvo::textprint;

namespace {

enum class Membro { Tremora, TremoraVevovo, Ferraldo };

struct Forma {
    QString impressora;
    int P, L;                                  // first item line, item lines per page
    int descricao, peso, quantidade, natureza; // item columns
    int larguraPeso, larguraQuantidade;
    int continua;                              // column of "CONTINUA..."
    int asteriscos, colunaAsteriscos;          // closing line
    int texto, largura;                        // observation chunks
};

const Forma kTremora{QStringLiteral("RDprint1"), 15, 10, 6, 68, 92, 110, 15, 10, 124, 73, 6, 6, 126};
const Forma kTremoraVevovo{QStringLiteral("RDprint2"), 15, 14, 4, 66, 85, 108, 15, 10, 122, 73, 4, 4, 126};
const Forma kFerraldo{QStringLiteral("RDprint1"), 12, 10, 4, 55, 66, 78, 10, 7, 4, 90, 3, 4, 86};

class Execucao {
public:
    Execucao(void* variavel, Membro m)
        : variavel_(variavel), m_(m),
          f_(m == Membro::Tremora ? kTremora : m == Membro::TremoraVevovo ? kTremoraVevovo : kFerraldo)
    {
    }

    void roda()
    {
        plugin::PrintForm& w = j(); // another window: refused before anything is read
        if (m_ == Membro::Ferraldo) {
            TRDprint& rd = impressora(w, QStringLiteral("RDprint1"));
            rd.TamanhoQteLinhas = 44;
            rd.TamanhoQteColunas = 94;
            rd.FonteTamanhoPadrao = S10cpp;
        } else {
            impressora(w, QStringLiteral("RDprint2")).FonteTamanhoPadrao = S17cpp;
        }
        db::Query& q = itens(w);
        linha_ = continuacao_ = f_.P;
        q.First();
        cabecalho();
        const QString memo = texto(w, QStringLiteral("Memo1"));
        const QString doPedido = Consulta(w, QStringLiteral("Q_Pedidos"))
                                     .FieldByName(QStringLiteral("OBSERVACAO_CERTIFICADO"))
                                     ->AsString();
        obs_ = (memo + u' ' + doPedido).trimmed();
        // Tremora tells an observation by its two texts, trimmed and joined without a blank.
        const bool haObservacao = m_ == Membro::Tremora ? (memo.trimmed() + doPedido.trimmed()).size() > 1
                                                        : !obs_.isEmpty();

        while (!q.Eof()) {
            if (cheia())
                quebra();
            const double peso = q.FieldByName(QStringLiteral("PESO"))->AsFloat();
            const double quantidade = q.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
            if (m_ == Membro::Ferraldo) {
                imp(linha_, f_.descricao, coluna(w, QStringLiteral("DESCRICAO")).left(50), comp17);
                impSemEstilo(linha_, f_.peso, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), peso), f_.larguraPeso));
                impSemEstilo(linha_, f_.quantidade,
                             frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.00"), quantidade), f_.larguraQuantidade));
                impSemEstilo(linha_, f_.natureza, coluna(w, QStringLiteral("NATUREZA_VOLUME")));
            } else {
                imp(linha_, f_.descricao, coluna(w, QStringLiteral("DESCRICAO")));
                imp(linha_, f_.peso, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), peso), f_.larguraPeso));
                imp(linha_, f_.quantidade,
                    frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.00"), quantidade), f_.larguraQuantidade));
                imp(linha_, f_.natureza, coluna(w, QStringLiteral("NATUREZA_VOLUME")));
            }
            quantidade_ += quantidade;
            peso_ += peso;
            q.Next();
            continuacao_ = linha_;
            ++linha_;
            VerificaDiversosCertificado(w);
        }

        // Tremora reads the memo alone here, as the sibling forms of its family do.
        const bool fecha = m_ == Membro::Tremora ? !memo.isEmpty() : !obs_.isEmpty();
        if (fecha || linha_ - f_.P < f_.L) {
            if (cheia())
                quebra();
            if (linha_ != f_.P) {
                const QString a(f_.asteriscos, u'*');
                if (m_ == Membro::Ferraldo)
                    impSemEstilo(linha_, f_.colunaAsteriscos, a);
                else
                    imp(linha_, f_.colunaAsteriscos, a, normal);
            }
            ++linha_;
        }

        if (m_ == Membro::Tremora) {
            if (haObservacao) {
                QString resto = obs_;
                while (resto.size() > 1) {
                    if (cheia())
                        quebra();
                    imp(linha_, f_.texto, invoicing::RemoveChar(resto.left(f_.largura).trimmed()));
                    resto.remove(0, f_.largura);
                    ++linha_;
                }
            }
        } else {
            // Three chunks at most; the third starts right past the second.
            const qsizetype n = obs_.size();
            const int w1 = f_.largura;
            if (n > 1)
                pedaco(obs_.mid(0, w1));
            if (n > w1)
                pedaco(obs_.mid(w1, w1));
            if (n > 2 * w1) {
                pedaco(obs_.mid(2 * w1, w1));
                if (m_ == Membro::TremoraVevovo) {
                    imp(linha_, f_.texto, graus());
                    ++linha_;
                }
            }
        }
        if (m_ != Membro::Ferraldo)
            imp(linha_, f_.texto, QStringLiteral("Temp.: ") + graus());

        blocoDados(false);
    }

private:
    plugin::PrintForm& j() const { return janelaCertificado(variavel_); }
    TRDprint& rd() const { return impressora(j(), f_.impressora); }
    void imp(int l, int c, const QString& t, TFonte estilo = comp17) { rd().ImpF(l, c, t, estilo, clNone); }
    void impSemEstilo(int l, int c, const QString& t) { rd().Imp(l, c, t); }
    bool cheia() const { return linha_ - f_.P == f_.L; }
    QString graus() const { return texto(j(), QStringLiteral("edGrau1")) + u' ' + texto(j(), QStringLiteral("edGrau2")); }

    void pedaco(const QString& t)
    {
        if (cheia())
            quebra();
        const QString s = invoicing::RemoveChar(t.trimmed());
        if (m_ == Membro::Ferraldo)
            impSemEstilo(linha_, f_.texto, s);
        else
            imp(linha_, f_.texto, s);
        ++linha_;
    }

    void quebra()
    {
        blocoDados(true);
        linha_ = f_.P;
        if (m_ == Membro::Ferraldo)
            impSemEstilo(continuacao_ + 1, f_.continua, QStringLiteral("CONTINUA..."));
        else
            imp(continuacao_, f_.continua, QStringLiteral("CONTINUA..."));
        rd().Novapagina();
        peso_ = quantidade_ = 0;
    }

    void cabecalho()
    {
        const plugin::PrintForm& w = j();
        const auto editOu = [&](const char* edit, const QString& senao) {
            const QString t = texto(w, QString::fromLatin1(edit));
            return t.trimmed().isEmpty() ? senao : t;
        };
        if (m_ == Membro::Ferraldo) {
            remetente_ = editOu("edit_remetente", coluna(w, QStringLiteral("REMETENTE")));
            consignatario_ = editOu("edit_consignatario", coluna(w, QStringLiteral("CONSIGNATARIO")));
        } else {
            const QString sif = coluna(w, QStringLiteral("SIF_EMPRESA")) + QStringLiteral(" - ");
            remetente_ = sif + editOu("edit_remetente", coluna(w, QStringLiteral("REMETENTE")));
            const QString c = texto(w, QStringLiteral("edit_consignatario")).trimmed();
            consignatario_ = c.isEmpty() ? coluna(w, QStringLiteral("CONSIGNATARIO")) : c;
            embarcador_ = sif + editOu("edit_embarcador", coluna(w, QStringLiteral("REMETENTE")));
        }
        data_ = data(w, QStringLiteral("edit_data_emissao"));
        if (data_.isValid())
            return;
        if (m_ == Membro::Ferraldo)
            data_ = dataFaturamento(itens(w).FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger());
        else
            data_ = itens(w).FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime().date();
    }

    // The company's billing date; the computer's date when the database has none or the
    // look-up fails, without a word to the user.
    static QDate dataFaturamento(int empresa)
    {
        try {
            db::Query q;
            q.SetDatabase(&frame::Data_Base());
            q.SQL().setLines({QStringLiteral("select Talvo_ven.pkg_nota_saida.data_faturamento(:empresa) Data_Faturamento"),
                              QStringLiteral("  from dual")});
            q.ParamByName(QStringLiteral("empresa"))->SetAsInteger(empresa);
            q.Open();
            if (!q.Eof()) {
                const db::Field* f = q.FieldByName(QStringLiteral("Data_Faturamento"));
                if (!f->IsNull())
                    return f->AsDateTime().date();
            }
        } catch (const std::exception&) {
        }
        return QDate::currentDate();
    }

    void blocoDados(bool naQuebra)
    {
        switch (m_) {
        case Membro::Tremora:
            return blocoTremora(naQuebra);
        case Membro::TremoraVevovo:
            return blocoTremoraVevovo();
        case Membro::Ferraldo:
            return blocoFerraldo();
        }
    }

    QString transferencia(const char* edit, const QString& senao) const
    {
        return marcado(j(), QStringLiteral("CheckBox2")) ? texto(j(), QString::fromLatin1(edit)) : senao;
    }
    QString consignatario() const
    {
        return marcado(j(), QStringLiteral("DiversosConsignatarios")) ? QStringLiteral("DIVERSOS") : consignatario_;
    }
    QString destino() const
    {
        return marcado(j(), QStringLiteral("DiversosConsignatarios")) ? QStringLiteral("DIVERSOS")
                                                                       : coluna(j(), QStringLiteral("DESTINO"));
    }
    QString horaLacre() const
    {
        const QTime t = hora(j(), QStringLiteral("VuvoduDateTimeEdit3"));
        return t == QTime(0, 0) ? QString() : format::TimeToStr(t);
    }
    QString pesoTotal() const
    {
        return frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), peso_), 15);
    }
    QString quantidadeTotal() const
    {
        return frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.00"), quantidade_), 10);
    }

    void blocoTremora(bool naQuebra)
    {
        const plugin::PrintForm& w = j();
        imp(25, 22, coluna(w, QStringLiteral("NOTAS")));
        imp(25, 52, texto(w, QStringLiteral("edSerie")));
        if (!naQuebra) {
            imp(25, 68, pesoTotal());
            imp(25, 92, quantidadeTotal());
        }
        imp(27, 90, transferencia("edtRemetente", remetente_));
        imp(28, 90, consignatario());
        imp(28, 28, transferencia("edtMarca", coluna(w, QStringLiteral("NOME_FANTASIA")) + QStringLiteral(" - S.I.F.: ")
                                                  + coluna(w, QStringLiteral("SIF_EMPRESA"))));
        imp(29, 35, transferencia("edtEstabelecimentoOrigem", coluna(w, QStringLiteral("ESTABELECIMENTO_ORIGEM"))));
        imp(29, 90, transferencia("edtEmbarcador", embarcador_));
        imp(30, 52, coluna(w, QStringLiteral("PLACA_VEICULO")));
        imp(30, 90, destino());
        const QString h = horaLacre();
        if (!h.isEmpty())
            imp(31, 35, h);
        imp(31, 90, coluna(w, QStringLiteral("NUMERO_LACRE")));
        const double vias = numero(w, QStringLiteral("edVias"));
        if (vias > 0)
            impSemEstilo(33, 71, format::FormatFloat(QStringLiteral("00"), vias));
        const QString embarque = naQuebra ? transferencia("edtPontoEmbarque", coluna(w, QStringLiteral("PONTO_EMBARQUE")))
                                          : coluna(w, QStringLiteral("PONTO_EMBARQUE"));
        imp(35, 54, embarque.left(21), normal);
        imp(35, 92, diaData(data_), normal);
        imp(35, 102, mesData(data_), normal);
        imp(35, 132, anoData(data_, false), normal);
    }

    void blocoTremoraVevovo()
    {
        const plugin::PrintForm& w = j();
        imp(30, 23, coluna(w, QStringLiteral("NOTAS")));
        imp(30, 53, texto(w, QStringLiteral("edSerie")));
        imp(30, 66, pesoTotal());
        imp(30, 85, quantidadeTotal());
        imp(32, 88, transferencia("edtRemetente", remetente_));
        imp(33, 88, consignatario());
        imp(34, 36, transferencia("edtEstabelecimentoOrigem", coluna(w, QStringLiteral("ESTABELECIMENTO_ORIGEM"))));
        imp(34, 88, transferencia("edtEmbarcador", embarcador_));
        imp(35, 50, coluna(w, QStringLiteral("PLACA_VEICULO")));
        imp(35, 88, destino());
        const QString h = horaLacre();
        if (!h.isEmpty())
            imp(36, 35, h);
        imp(36, 88, coluna(w, QStringLiteral("NUMERO_LACRE")));
        imp(40, 75, diaData(data_), normal);
        imp(40, 98, mesData(data_), normal);
        imp(40, 125, anoData(data_, true), normal);
    }

    void blocoFerraldo()
    {
        const plugin::PrintForm& w = j();
        impSemEstilo(24, 12, coluna(w, QStringLiteral("NOTAS")));
        impSemEstilo(24, 45, texto(w, QStringLiteral("edSerie")));
        impSemEstilo(24, 75, graus());
        impSemEstilo(26, 18, remetente_);
        impSemEstilo(26, 56, consignatario());
        impSemEstilo(27, 17, QStringLiteral("FERRALDO - SIF ") + coluna(w, QStringLiteral("SIF")));
        impSemEstilo(28, 23, QStringLiteral("FERRALDO"));
        impSemEstilo(28, 56, empresa(w).FieldByName(QStringLiteral("NOME_EMPRESA"))->AsString());
        impSemEstilo(29, 18, coluna(w, QStringLiteral("PLACA_VEICULO")));
        impSemEstilo(29, 53, destino());
        const QString h = horaLacre();
        if (!h.isEmpty())
            impSemEstilo(30, 24, h);
        impSemEstilo(31, 13, coluna(w, QStringLiteral("NUMERO_LACRE")));
        if (numero(w, QStringLiteral("edVias")) > 0)
            impSemEstilo(32, 55, texto(w, QStringLiteral("edVias")));
        imp(34, 47, coluna(w, QStringLiteral("PONTO_EMBARQUE")).left(21), comp17);
        impSemEstilo(34, 66, diaData(data_));
        impSemEstilo(34, 71, mesData(data_));
        impSemEstilo(34, 89, anoData(data_, false));
    }

    void* variavel_;
    Membro m_;
    Forma f_;
    int linha_ = 0, continuacao_ = 0;
    double peso_ = 0, quantidade_ = 0;
    QString remetente_, consignatario_, embarcador_, obs_;
    QDate data_;
};

} // namespace

void ImprimeCertificadoSanitarioTremora(void* janela)
{
    Execucao(janela, Membro::Tremora).roda();
}

void ImprimeCertificadoSanitarioTremoraVevovo(void* janela)
{
    Execucao(janela, Membro::TremoraVevovo).roda();
}

void ImprimeCertificadoSanitarioFerraldo(void* janela)
{
    Execucao(janela, Membro::Ferraldo).roda();
}

} // namespace talvo::layouts::certificados2
