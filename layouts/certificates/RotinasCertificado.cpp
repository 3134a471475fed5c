#include "layouts/certificates/RotinasCertificado.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Rotinas.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <stdexcept>

namespace talvo::layouts::certificates {

using namespace talvo::textprint;

plugin::PrintForm& formaCertificado(void* formVariable)
{
    auto* forma = formVariable ? *static_cast<plugin::PrintForm**>(formVariable) : nullptr;
    if (!forma)
        throw std::runtime_error("Formulário de parâmetros do certificado não informado");
    // The layouts read this window's parts by name: another form's would be misread.
    const QString esperado = QStringLiteral("F_Rel_Nota_Avulsa_Certificado_Inspecao");
    if (forma->formName().compare(esperado, Qt::CaseInsensitive) != 0)
        throw std::runtime_error(QStringLiteral("Esta impressão é feita a partir de %1, não de %2.")
                                     .arg(esperado, forma->formName())
                                     .toStdString());
    return *forma;
}

QString textoCampo(const plugin::PrintForm& forma, const QString& nome)
{
    return forma.field(nome).toString();
}

double numeroCampo(const plugin::PrintForm& forma, const QString& nome)
{
    return forma.field(nome).toDouble();
}

db::Query& relatorio(const plugin::PrintForm& forma)
{
    db::Query* q = forma.query(QStringLiteral("Q_Relatorio"));
    if (!q)
        throw std::runtime_error("Q_Relatorio não encontrado no formulário");
    return *q;
}

textprint::TRDprint& impressora(const plugin::PrintForm& forma)
{
    textprint::TRDprint* p = forma.printer(QStringLiteral("RDprint1"));
    if (!p)
        throw std::runtime_error("RDprint1 não encontrado no formulário");
    return *p;
}

QString pesoFormatado(double peso)
{
    return frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), peso), 15);
}

QString quantidadeFormatada(double quantidade)
{
    return frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.00"), quantidade), 10);
}

QString grausCertificado(const plugin::PrintForm& forma)
{
    return textoCampo(forma, QStringLiteral("edGrau1")) + u' ' + textoCampo(forma, QStringLiteral("edGrau2"));
}

QString viasCertificado(const plugin::PrintForm& forma)
{
    return format::FormatFloat(QStringLiteral("00"), numeroCampo(forma, QStringLiteral("edVias")));
}

QTime horaLacre(const plugin::PrintForm& forma)
{
    const QTime t = forma.field(QStringLiteral("VuvoduDateTimeEdit3")).toTime();
    return t.isValid() ? t : QTime(0, 0);
}

QString horaLacreTexto(const plugin::PrintForm& forma)
{
    return format::TimeToStr(horaLacre(forma));
}

QString diaTexto(const QDate& data)
{
    return QStringLiteral("%1").arg(data.day(), 2, 10, QLatin1Char('0'));
}

QString anoTexto(const QDate& data, bool quatroDigitos)
{
    return quatroDigitos ? QStringLiteral("%1").arg(data.year(), 4, 10, QLatin1Char('0'))
                         : QStringLiteral("%1").arg(data.year() % 100, 2, 10, QLatin1Char('0'));
}

int linhasMemo(const QString& texto)
{
    if (texto.isEmpty())
        return 0;
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    int n = int(t.count(u'\n')) + 1;
    if (t.endsWith(u'\n'))
        --n;
    return n;
}

void VerificaDiversos(plugin::PrintForm& forma)
{
    db::Query& q = relatorio(forma);
    forma.setField(QStringLiteral("Consignatario_Fim"), q.FieldByName(QStringLiteral("CONSIGNATARIO"))->AsString());
    forma.setField(QStringLiteral("Destino_Fim"), q.FieldByName(QStringLiteral("DESTINO"))->AsString());
    if (forma.field(QStringLiteral("ChecouDiversos")).toBool())
        return;
    const bool diversos = textoCampo(forma, QStringLiteral("Consignatario_Ini")) != textoCampo(forma, QStringLiteral("Consignatario_Fim"))
        && textoCampo(forma, QStringLiteral("Destino_Ini")) != textoCampo(forma, QStringLiteral("Destino_Fim"));
    forma.setField(QStringLiteral("ImprimeDiversos"), diversos);
    forma.setField(QStringLiteral("ChecouDiversos"), true);
}

QString RemoveChar(const QString& Line)
{
    // the length the text has once trimmed of blanks and control characters
    int inicio = 0;
    int fim = int(Line.size());
    while (inicio < fim && Line.at(inicio).unicode() <= 32)
        ++inicio;
    while (fim > inicio && Line.at(fim - 1).unicode() <= 32)
        --fim;
    const int n = fim - inicio;
    QString resultado = Line;
    for (int i = 0; i < n && i < resultado.size(); ++i)
        if (resultado.at(i) == u'\r' || resultado.at(i) == u'\n')
            resultado[i] = u' ';
    return resultado;
}

int VerificaProdutoComestivelNaoComestivel(const plugin::PrintForm& forma)
{
    return ComestivelDaNota(forma, QStringLiteral("SELECT /*PRG#8939*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL"));
}

int ComestivelDaNota(const plugin::PrintForm& forma, const QString& primeiraLinha)
{
    // By the invoice's key: its number alone may also be another company's or series' invoice.
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        primeiraLinha,
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA NOTA,"),
        QStringLiteral("       TALVO_MAT.ITEM_NOTA_SERVICO ITEM,"),
        QStringLiteral("       TALVO_VEN.PRODUTO PROD"),
        QStringLiteral(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND ITEM.CODIGO_PRODUTO = PROD.CODIGO_PRODUTO"),
        QStringLiteral("   AND NOTA.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
    });
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetAsFloat(numeroCampo(forma, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
    q.Open();
    if (q.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não há produtos para imprimir!"), ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    return q.FieldByName(QStringLiteral("COMESTIVEL"))->AsInteger();
}

namespace {

// One block's printing: the conditions of its tables and the cells in their fonts.
class Bloco {
public:
    explicit Bloco(plugin::PrintForm& forma)
        : forma_(forma), q_(relatorio(forma)), rd_(impressora(forma))
    {
        metodoC = frame::ValorConfiguracao(QStringLiteral("calculo_faturamento")).toString() == QLatin1String("METODO_C");
        db::Query* dados = forma.query(QStringLiteral("Q_Verifica_Imprime_Dados"));
        imprimeDados = dados && dados->Active() && !dados->IsEmpty()
            && dados->FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO"))->AsInteger() == 1;
        diversos = forma.field(QStringLiteral("ImprimeDiversos")).toBool();
    }

    bool metodoC = false;
    bool imprimeDados = false;
    bool diversos = false;

    QString campo(const char* nome) const { return q_.FieldByName(QString::fromLatin1(nome))->AsString(); }
    QString edit(const char* nome) const { return textoCampo(forma_, QString::fromLatin1(nome)); }
    QString cidadeDocumento() const { return edit("Q_NFeSelecionada.CIDADE"); }
    QString empresaDocumento() const { return edit("Q_NFeSelecionada.NOME_EMPRESA"); }
    QString peso() const { return pesoFormatado(numeroCampo(forma_, QStringLiteral("Total_Peso"))); }
    QString quantidade() const { return quantidadeFormatada(numeroCampo(forma_, QStringLiteral("Total_Quantidade"))); }
    QString graus() const { return grausCertificado(forma_); }
    QString lacre() const { return horaLacreTexto(forma_); }
    QString vias() const { return viasCertificado(forma_); }
    QString consignatario() const { return edit("Consignatario_Ini"); }
    QString cidade() const { return frame::PreencheEsquerda(campo("CIDADE"), 24) + u','; }
    QString origem() const { return campo("ESTABELECIMENTO_ORIGEM") + QStringLiteral("- S.I.F ") + edit("EdtSif"); }

    void c17(int linha, int coluna, const QString& texto) { rd_.ImpF(linha, coluna, texto, comp17); }
    void normal(int linha, int coluna, const QString& texto) { rd_.ImpF(linha, coluna, texto, textprint::normal); }
    // The totals line: numbers, series, weight, quantity and degrees at their columns.
    void totais(int linha, int cNotas, int cSerie, int cPeso, int cQuantidade, int cGraus)
    {
        c17(linha, cNotas, campo("NOTAS"));
        c17(linha, cSerie, edit("edSerie"));
        c17(linha, cPeso, peso());
        c17(linha, cQuantidade, quantidade());
        c17(linha, cGraus, graus());
    }
    // Day, month by name and year of a date, in the normal font.
    void data(int linha, const QDate& d, int cDia, int cMes, int cAno)
    {
        normal(linha, cDia, diaTexto(d));
        normal(linha, cMes, frame::NomeMes(d.month()));
        normal(linha, cAno, anoTexto(d, true));
    }

private:
    plugin::PrintForm& forma_;
    db::Query& q_;
    TRDprint& rd_;
};

// The Orvinha certificate and guide share one block.
void blocoOrvinha(plugin::PrintForm& forma)
{
    Bloco b(forma);
    b.c17(38, 25, b.campo("NOTAS"));
    b.c17(38, 83, b.edit("edSerie"));
    b.c17(38, 135, b.graus());
    b.c17(41, 34, b.campo("PONTO_EMBARQUE"));
    b.c17(41, 101, b.campo("REMETENTE"));
    b.c17(42, 103, b.diversos ? QStringLiteral("DIVERSOS") : b.consignatario());
    if (b.imprimeDados) {
        b.c17(43, 41, QStringLiteral("S.I.F. 4682"));
        b.c17(43, 41, b.empresaDocumento());
    } else {
        b.c17(43, 41, b.origem());
    }
    b.c17(43, 100, b.campo("EMBARCADOR"));
    b.c17(44, 33, b.imprimeDados ? QStringLiteral("Rodoviário - ") + b.edit("edMeioTransporte") : b.edit("edMeioTransporte"));
    b.c17(44, 98, b.diversos ? QStringLiteral("DIVERSOS") : b.campo("DESTINO"));
    b.c17(45, 48, b.lacre());
    b.c17(46, 30, b.edit("edNumeroLacre"));
    b.c17(47, 99, b.vias());
    b.normal(51, 68, b.cidade());
    b.data(51, QDate::currentDate(), 114, 125, 151);
}

} // namespace

void ImprimeTotaisCertificadoSanitario(plugin::PrintForm& forma)
{
    Bloco b(forma);
    const bool c = b.metodoC;
    if (c)
        b.totais(23, 24, 44, 66, 87, 103);
    else
        b.totais(23, 32, 60, 76, 97, 113);
    if (c) {
        b.c17(26, 31, b.campo("PONTO_EMBARQUE"));
        b.c17(26, 95, b.campo("REMETENTE"));
        b.c17(28, 97, b.campo("EMBARCADOR"));
    }
    if (b.imprimeDados) {
        b.c17(26, 37, b.cidadeDocumento());
        b.c17(26, 103, b.empresaDocumento());
    }
    b.c17(27, c ? 25 : 33, QStringLiteral("RUDESSA"));
    if (b.diversos)
        b.c17(27, c ? 89 : 103, QStringLiteral("DIVERSOS"));
    else if (c)
        b.c17(27, 99, b.consignatario());
    else
        b.c17(26, 95, b.consignatario());
    if (b.imprimeDados) {
        b.c17(28, 47, QStringLiteral("S.I.F. 5471"));
        b.c17(28, 103, b.empresaDocumento());
        b.c17(29, 39, QStringLiteral("Rodoviário - ") + b.edit("edMeioTransporte"));
    } else {
        b.c17(29, c ? 28 : 35, b.edit("edMeioTransporte"));
    }
    if (b.diversos)
        b.c17(29, 96, QStringLiteral("DIVERSOS"));
    else
        b.c17(29, c ? 92 : 96, b.campo("DESTINO"));
    b.c17(30, c ? 38 : 47, b.lacre());
    b.c17(30, c ? 89 : 100, b.edit("edNumeroLacre"));
    b.c17(31, c ? 79 : 87, b.vias());
    if (c)
        b.data(34, QDate::currentDate(), 87, 97, 122);
    else
        b.data(34, QDate::currentDate(), 94, 106, 135);
}

void ImprimeTotaisGuiaTransitoRudessa(plugin::PrintForm& forma)
{
    Bloco b(forma);
    const bool c = b.metodoC;
    if (c)
        b.totais(23, 25, 55, 71, 92, 107);
    else
        b.totais(23, 32, 60, 76, 97, 113);
    if (c) {
        b.c17(24, 31, b.campo("PONTO_EMBARQUE"));
        b.c17(24, 95, b.campo("REMETENTE"));
        b.c17(26, 97, b.campo("EMBARCADOR"));
        b.c17(26, 41, b.origem());
    }
    if (b.imprimeDados) {
        b.c17(26, 37, b.cidadeDocumento());
        b.c17(26, 103, b.empresaDocumento());
    }
    b.c17(c ? 25 : 27, c ? 28 : 33, QStringLiteral("RUDESSA"));
    b.c17(c ? 25 : 27, c ? 98 : 103, b.diversos ? QStringLiteral("DIVERSOS") : b.consignatario());
    if (b.imprimeDados) {
        b.c17(28, 47, QStringLiteral("S.I.F. 5471"));
        b.c17(28, 103, b.empresaDocumento());
        b.c17(29, 39, QStringLiteral("Rodoviário - ") + b.edit("edMeioTransporte"));
    } else {
        b.c17(c ? 27 : 28, c ? 30 : 35, b.edit("edMeioTransporte"));
    }
    if (b.diversos)
        b.c17(27, 92, QStringLiteral("DIVERSOS"));
    else
        b.c17(c ? 27 : 29, c ? 92 : 96, b.campo("DESTINO"));
    b.c17(c ? 28 : 30, c ? 40 : 47, b.lacre());
    b.c17(c ? 28 : 30, c ? 96 : 100, b.edit("edNumeroLacre"));
    b.c17(c ? 29 : 31, c ? 80 : 87, b.vias());
    if (c) {
        b.normal(32, 25, b.cidade());
        b.data(32, QDate::currentDate(), 77, 95, 126);
    } else {
        b.data(34, QDate::currentDate(), 94, 106, 135);
    }
}

void ImprimeTotaisCertificadoSanitarioOrvinha(plugin::PrintForm& forma)
{
    blocoOrvinha(forma);
}

void ImprimeTotaisGuiaTransitoOrvinha(plugin::PrintForm& forma)
{
    blocoOrvinha(forma);
}

void ImprimeTotaisGuiaTransitoBruvena(plugin::PrintForm& forma)
{
    Bloco b(forma);
    b.totais(24, 25, 55, 71, 89, 107);
    b.c17(27, 28, b.campo("PONTO_EMBARQUE"));
    b.c17(27, 88, b.campo("REMETENTE"));
    b.c17(29, 90, b.campo("EMBARCADOR"));
    const QString estabelecimento = b.edit("edtEstabelecimentoOrigem");
    b.c17(29, 36, estabelecimento.isEmpty() ? b.origem() : estabelecimento);
    if (b.imprimeDados) {
        b.c17(29, 37, b.cidadeDocumento());
        b.c17(29, 103, b.empresaDocumento());
    }
    b.c17(28, 26, QStringLiteral("BRUVENA - S.I.F.: 6193"));
    b.c17(28, 90, b.diversos ? QStringLiteral("DIVERSOS") : b.consignatario());
    if (b.imprimeDados) {
        b.c17(29, 47, QStringLiteral("S.I.F. 6193"));
        b.c17(29, 103, b.empresaDocumento());
        b.c17(30, 39, QStringLiteral("Rodoviário - ") + b.edit("edMeioTransporte"));
    } else {
        b.c17(30, 27, b.edit("edMeioTransporte"));
    }
    b.c17(30, 87, b.diversos ? QStringLiteral("DIVERSOS") : b.campo("DESTINO"));
    b.c17(31, 38, b.lacre());
    b.c17(31, 89, b.edit("edNumeroLacre"));
    b.c17(32, 78, b.vias());
    b.normal(35, 28, b.cidade());
    b.data(35, relatorio(forma).FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime().date(), 73, 96, 121);
}

} // namespace talvo::layouts::certificates
