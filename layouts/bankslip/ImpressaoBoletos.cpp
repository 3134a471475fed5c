#include "layouts/bankslip/ImpressaoBoletos.h"

#include "database/packages/EncargosTitulo.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/textprint/TRDprint.h"

namespace talvo::layouts::boleto {

namespace {

constexpr int kColunasObservacao = 111;

// The title's bank number and printed mark, inside the run's transaction.
void marcaTitulo(double numero, double sequencial)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(QStringLiteral("update TALVO_FIN.TITULO_RECEBER"));
    q.SQL().Add(QStringLiteral("set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'"));
    q.SQL().Add(QStringLiteral("where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"));
    q.ParamByName(QStringLiteral("numero_titulo_banco"))->SetAsFloat(numero);
    q.ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetAsFloat(sequencial);
    q.ExecSQL();
}

} // namespace

QString Boleto::texto(const QString& coluna) const
{
    return dados_.FieldByName(coluna)->AsString();
}

double Boleto::valor(const QString& coluna) const
{
    return dados_.FieldByName(coluna)->AsFloat();
}

double Boleto::moraDia() const
{
    return database::encargos::MoraDia(valor(QStringLiteral("VALOR_TITULO")), valor(QStringLiteral("MORA_DIARIA")),
                                       texto(QStringLiteral("CALCULO_MORA")));
}

void Boleto::imp(int linha, int coluna, const QString& texto, textprint::TFonte estilo)
{
    rd_.ImpF(linha, coluna + g_.deslocamento, textprint::clNone, estilo, texto);
}

void Boleto::direita(int linha, int k, const QString& texto, textprint::TFonte estilo)
{
    imp(linha, k - int(texto.size()), texto, estilo);
}

void Boleto::observacaoCooperativa(int primeiraLinha)
{
    const QVariant cooperativa = frame::ValorConfiguracao(QStringLiteral("CODIGO_COOPERATIVA"));
    if (cooperativa.isNull() || cooperativa.toString().trimmed().isEmpty() || cooperativa.toDouble() <= 0)
        return;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(QStringLiteral("Select Observacao2 from Talvo_Fin.Titulo_Receber_Observacao ")
                + QStringLiteral(" where sequencial_titulo_receber = :seq "));
    q.ParamByName(QStringLiteral("seq"))->SetAsInteger(dados_.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsInteger());
    q.Open();
    if (q.IsEmpty())
        return;
    QString obs = QStringLiteral("Nota Fiscal: ") + q.FieldByName(QStringLiteral("Observacao2"))->AsString();
    for (q.Next(); !q.Eof(); q.Next())
        obs += QStringLiteral("/") + q.FieldByName(QStringLiteral("Observacao2"))->AsString();
    // The second line reaches column 111, past the slip's 82.
    rd_.TamanhoQteColunas = kColunasObservacao;
    rd_.ImpF(primeiraLinha, 1, textprint::clNone, textprint::comp20, obs.mid(0, 55));
    rd_.ImpF(primeiraLinha + 1, 1, textprint::clNone, textprint::comp20, obs.mid(55, 111));
}

void ImprimeBoletos(void* datasetVariable, void* printerVariable, const Geometria& g,
                    const std::function<void(Boleto&)>& celulas)
{
    db::Query& dados = **static_cast<db::Query**>(datasetVariable);
    textprint::TRDprint& rd = **static_cast<textprint::TRDprint**>(printerVariable);
    db::Database& base = frame::Data_Base();

    dados.Open();
    double numero = dados.IsEmpty() ? 0 : dados.FieldByName(QStringLiteral("numero_primeiro_boleto"))->AsFloat();
    dados.First();

    rd.FonteTamanhoPadrao = g.fonte;
    rd.TamanhoQteColunas = g.colunas;
    rd.TamanhoQteLinhas = g.linhas;
    rd.TamanhoQteLPP = g.lpp;

    // The caller's transaction, when it has one, decides for the numbering.
    const bool propria = !base.InTransaction();
    if (propria)
        base.StartTransaction();
    try {
        // The slips' numbers stay in the run's transaction until the job is closed, so the
        // set-up after them says where it goes.
        rd.Abrir(true);
        while (!dados.Eof()) {
            rd.TamanhoQteColunas = g.colunas;
            Boleto b(dados, rd, g, numero);
            celulas(b);
            marcaTitulo(numero, dados.FieldByName(QStringLiteral("sequencial_titulo_receber"))->AsFloat());
            dados.Next();
            numero += 1;
            if (!dados.Eof())
                rd.Novapagina();
        }
        // A cancelled set-up drops the job: no slip, so no number stays.
        if (!rd.Setup()) {
            rd.TamanhoQteColunas = g.colunas;
            if (propria)
                base.Rollback();
            return;
        }
        rd.Fechar();
        rd.TamanhoQteColunas = g.colunas;
        if (propria)
            base.Commit();
    } catch (...) {
        // The slips composed so far go with the numbers rolled back.
        if (rd.jobOpen())
            rd.dropToMark();
        rd.TamanhoQteColunas = g.colunas;
        if (propria && base.InTransaction())
            base.Rollback();
        throw;
    }
}

QString Valor(double v)
{
    return format::FloatToStrF(v, format::ffNumber, 18, 2);
}

QString Moeda(double v)
{
    return format::FloatToStrF(v, format::ffCurrency, 18, 2);
}

QString Contador(double v)
{
    return format::FloatToStrF(v, format::ffNumber, 18, 0);
}

} // namespace talvo::layouts::boleto
