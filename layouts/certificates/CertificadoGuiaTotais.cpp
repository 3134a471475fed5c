#include "layouts/certificates/CertificadoGuiaTotais.h"

#include "layouts/certificates/RotinasCertificado.h"

#include "frame/U_Rotinas.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/textprint/TRDprint.h"

#include <algorithm>

namespace talvo::layouts::certificates::totais {

using namespace talvo::textprint;

namespace {

const QString kContinua = QStringLiteral("CONTINUA...");

QString apara(const QString& texto)
{
    int inicio = 0;
    int fim = int(texto.size());
    while (inicio < fim && texto.at(inicio).unicode() <= 32)
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= 32)
        --fim;
    return texto.mid(inicio, fim - inicio);
}

class Documento {
public:
    Documento(plugin::PrintForm& forma, const Membro& m, const std::function<void(plugin::PrintForm&)>& dados)
        : forma_(forma), m_(m), dados_(dados), q_(relatorio(forma)), rd_(impressora(forma))
    {
    }

    void imprime()
    {
        if (m_.colunasPagina)
            rd_.TamanhoQteColunas = std::max(rd_.TamanhoQteColunas, m_.colunasPagina);
        q_.First();
        consignatario_ = q_.FieldByName(QStringLiteral("CONSIGNATARIO"))->AsString();
        destino_ = q_.FieldByName(QStringLiteral("DESTINO"))->AsString();
        linha_ = m_.linhaInicial;
        while (!q_.Eof()) {
            if (cheia())
                fecha(m_.continuaItens);
            imprimeItem();
        }
        if (m_.orvinha)
            observacaoOrvinha();
        else
            observacaoEmFatias();
        dados_(forma_);
    }

private:
    bool cheia() const { return linha_ - m_.linhaInicial == m_.itensPagina; }
    QString memo() const { return textoCampo(forma_, QStringLiteral("Memo1")); }

    void imprimeItem()
    {
        const Colunas& c = m_.colunas;
        const double peso = q_.FieldByName(QStringLiteral("PESO"))->AsFloat();
        const double quantidade = q_.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
        rd_.ImpF(linha_, c.descricao, q_.FieldByName(QStringLiteral("DESCRICAO"))->AsString(), comp17);
        rd_.ImpF(linha_, c.peso, pesoFormatado(peso), comp17);
        rd_.ImpF(linha_, c.quantidade, quantidadeFormatada(quantidade), comp17);
        rd_.ImpF(linha_, c.natureza, q_.FieldByName(QStringLiteral("NATUREZA_VOLUME"))->AsString(), comp17);
        quantidadePagina_ += quantidade;
        pesoPagina_ += peso;
        q_.Next();
        ultimaLinhaItem_ = linha_;
        ++linha_;
        forma_.setField(QStringLiteral("Consignatario_Ini"), consignatario_);
        forma_.setField(QStringLiteral("Destino_Ini"), destino_);
        forma_.setField(QStringLiteral("Total_Quantidade"), quantidadePagina_);
        forma_.setField(QStringLiteral("Total_Peso"), pesoPagina_);
        VerificaDiversos(forma_);
    }

    // The data block from the window's totals, which only items change: a page of
    // observation alone repeats the last item page's. Column 0: no "CONTINUA...".
    void fecha(int colunaContinua)
    {
        dados_(forma_);
        linha_ = m_.linhaInicial;
        if (colunaContinua)
            rd_.ImpF(ultimaLinhaItem_, colunaContinua, kContinua, comp17);
        rd_.Novapagina();
        pesoPagina_ = quantidadePagina_ = 0;
    }

    void observacaoEmFatias()
    {
        const QString texto = memo();
        if (linhasMemo(texto) >= 1 || !cheia()) {
            if (cheia())
                fecha(m_.continuaDepois);
            if (linha_ != m_.linhaInicial) {
                rd_.ImpF(linha_, m_.colunaSeparador, frame::ReplicaCaractere(u'*', m_.estrelasSeparador), normal);
                ++linha_;
            }
        }
        // Slices are counted in the memo's text as the form holds it, two characters a line
        // break.
        QString memoCrLf = texto;
        memoCrLf.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
        const int L = int(apara(memoCrLf).size());
        const int W = m_.larguraObservacao;
        for (int fatia = 0; fatia < 3; ++fatia) {
            // A slice is printed once the text reaches past the ones before it; a text of
            // one character has none.
            if (L <= std::max(1, fatia * W))
                break;
            if (cheia())
                fecha(fatia == 0 ? m_.continuaFatia1 : m_.continuaFatias);
            rd_.ImpF(linha_, m_.colunaObservacao, RemoveChar(memoCrLf.mid(fatia * W, W).trimmed()), comp17);
            ++linha_;
        }
    }

    void observacaoOrvinha()
    {
        constexpr int W = 150;
        if (m_.guia && linhasMemo(memo()) >= 1 && cheia())
            fecha(m_.continuaDepois);
        QString texto = frame::JuntaLinhas(apara(memo()));
        if (!texto.trimmed().isEmpty())
            texto.prepend(QStringLiteral("OBS: "));
        while (!texto.isEmpty()) {
            if (cheia())
                fecha(0);
            QString linha = texto.left(W);
            linha += frame::ReplicaCaractere(u'*', W - int(linha.size()));
            rd_.ImpF(linha_, m_.colunaObservacao, linha, comp17);
            texto.remove(0, W);
            ++linha_;
        }
        for (; linha_ - m_.linhaInicial < m_.itensPagina; ++linha_)
            rd_.ImpF(linha_, m_.colunaObservacao, frame::ReplicaCaractere(u'*', W), comp17);
    }

    plugin::PrintForm& forma_;
    const Membro& m_;
    const std::function<void(plugin::PrintForm&)>& dados_;
    db::Query& q_;
    TRDprint& rd_;
    int linha_ = 0;
    int ultimaLinhaItem_ = 0;
    double pesoPagina_ = 0;
    double quantidadePagina_ = 0;
    QString consignatario_, destino_;
};

} // namespace

bool metodoC()
{
    return frame::ValorConfiguracao(QStringLiteral("calculo_faturamento")).toString() == QLatin1String("METODO_C");
}

void imprime(plugin::PrintForm& forma, const Membro& m, const std::function<void(plugin::PrintForm&)>& dados)
{
    Documento(forma, m, dados).imprime();
}

} // namespace talvo::layouts::certificates::totais
