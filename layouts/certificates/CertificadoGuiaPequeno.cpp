#include "layouts/certificates/CertificadoGuiaPequeno.h"

#include "layouts/certificates/RotinasCertificado.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/textprint/TRDprint.h"

#include <algorithm>

namespace talvo::layouts::certificates::pequeno {

using namespace talvo::textprint;

namespace {

const QString kContinua = QStringLiteral("CONTINUA...");

// Blanks and control characters off both ends, as the form's trimming does.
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

} // namespace

bool imprimeDadosCertificado(const plugin::PrintForm& forma)
{
    db::Query* dados = forma.query(QStringLiteral("Q_Verifica_Imprime_Dados"));
    return dados && dados->Active() && !dados->IsEmpty()
        && dados->FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO"))->AsFloat() == 1;
}

QString transporte(bool imprimeDados, const QString& meio, const QString& placa)
{
    const bool temMeio = !meio.trimmed().isEmpty();
    const bool temPlaca = !placa.trimmed().isEmpty();
    QString texto;
    if (imprimeDados) {
        texto = QStringLiteral("RODOVIARIO");
        if (temMeio)
            texto += QStringLiteral(" - ") + meio;
    } else if (temMeio) {
        texto = meio;
    }
    if (temPlaca) {
        if (texto.isEmpty())
            texto = QStringLiteral("RODOVIARIO");
        texto += QStringLiteral(" - ") + placa;
    }
    return texto;
}

Layout::Layout(plugin::PrintForm& forma, const Membro& m)
    : forma_(forma), m_(m), q_(relatorio(forma)), rd_(impressora(forma))
{
}

void Layout::imprime(const std::function<void(Layout&)>& dados)
{
    dados_ = dados;
    if (m_.primeiraLinha)
        ComestivelDaNota(forma_, QString::fromLatin1(m_.primeiraLinha)); // the answer changes nothing here
    // Observation lines and "CONTINUA..." reach past the set-up's last column.
    if (m_.colunasPagina)
        rd_.TamanhoQteColunas = std::max(rd_.TamanhoQteColunas, m_.colunasPagina);
    q_.First();
    consignatario_ = q_.FieldByName(QStringLiteral("CONSIGNATARIO"))->AsString();
    if (m_.larguraConsignatario)
        consignatario_ = consignatario_.left(m_.larguraConsignatario);
    destino_ = q_.FieldByName(QStringLiteral("DESTINO"))->AsString();
    linha_ = m_.linhaInicial;
    pesoPagina_ = quantidadePagina_ = 0;
    while (!q_.Eof()) {
        if (cheia())
            trocaPagina(Troca::Itens);
        imprimeItem();
    }
    const QString memo = textoCampo(forma_, QStringLiteral("Memo1"));
    if (m_.guia && linhasMemo(memo) >= 1 && cheia())
        trocaPagina(Troca::DepoisItens);
    QString texto = frame::JuntaLinhas(apara(memo));
    if (!texto.trimmed().isEmpty())
        texto.prepend(QStringLiteral("OBS: "));
    const int W = m_.larguraObservacao;
    while (!texto.isEmpty()) {
        if (cheia())
            trocaPagina(Troca::Observacao);
        QString linha = texto.left(W);
        linha += frame::ReplicaCaractere(u'*', W - int(linha.size()));
        texto.remove(0, W);
        rd_.ImpF(linha_, m_.colunaObservacao, linha, comp17);
        ++linha_;
    }
    for (; !cheia(); ++linha_)
        rd_.ImpF(linha_, m_.colunaObservacao, frame::ReplicaCaractere(u'*', W), comp17);
    dados_(*this);
}

void Layout::imprimeItem()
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

void Layout::trocaPagina(Troca troca)
{
    dados_(*this);
    if (!m_.guia && troca == Troca::Observacao)
        rd_.ImpF(m_.linhaContinuaObservacao, 125, kContinua, comp17);
    linha_ = m_.linhaInicial;
    if (m_.guia && troca != Troca::Observacao)
        rd_.ImpF(ultimaLinhaItem_, troca == Troca::Itens ? m_.continuaItens : m_.continuaDepois, kContinua, comp17);
    else if (!m_.guia && troca == Troca::Itens)
        rd_.ImpF(ultimaLinhaItem_, m_.continuaItens, kContinua, comp17);
    rd_.Novapagina();
    pesoPagina_ = quantidadePagina_ = 0;
}

void imprimeDados(Layout& l, const PosicoesDados& p)
{
    plugin::PrintForm& forma = l.forma();
    const Membro& m = l.membro();
    db::Query& q = relatorio(forma);
    TRDprint& rd = impressora(forma);
    auto campo = [&](const char* nome) { return q.FieldByName(QString::fromLatin1(nome))->AsString(); };
    auto edit = [&](const char* nome) { return textoCampo(forma, QString::fromLatin1(nome)); };
    auto cel = [&](const Cel& c, const QString& texto, TFonte fonte = comp17) {
        if (c.linha)
            rd.ImpF(c.linha, c.coluna, texto, fonte);
    };
    const bool dados = imprimeDadosCertificado(forma);
    cel(p.notas, campo("NOTAS"));
    cel(p.serie, edit("edSerie"));
    if (m.guia) {
        cel(p.peso, pesoFormatado(numeroCampo(forma, QStringLiteral("Total_Peso"))));
        cel(p.quantidade, quantidadeFormatada(numeroCampo(forma, QStringLiteral("Total_Quantidade"))));
    } else {
        cel(p.peso, pesoFormatado(l.pesoPagina()));
        cel(p.quantidade, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), l.quantidadePagina()), 9));
    }
    cel(p.graus, grausCertificado(forma));
    cel(p.embarque, campo("PONTO_EMBARQUE"));
    cel(p.remetente, campo("REMETENTE"));
    const QString marca = campo("MARCA");
    cel(p.marca, m.marcaVazia && marca.trimmed().isEmpty() ? QString::fromLatin1(m.marcaVazia) : marca);
    cel(p.consignatario, l.consignatario());
    cel(p.origem, dados ? marca + QStringLiteral(" - S.I.F ") + campo("SIF")
                        : campo("ESTABELECIMENTO_ORIGEM") + QStringLiteral("- S.I.F ") + edit("EdtSif"));
    cel(p.embarcador, campo("EMBARCADOR"));
    cel(p.transporte, transporte(dados, edit("edMeioTransporte"), edit("edPlaca")));
    cel(p.destino, campo("DESTINO"));
    if (horaLacre(forma) != QTime(0, 0))
        cel(p.hora, horaLacreTexto(forma));
    cel(p.lacre, edit("edNumeroLacre"));
    cel(p.vias, viasCertificado(forma));
    cel(p.cidade, frame::PreencheEsquerda(campo("CIDADE"), 24) + u',', normal);
    const QDate hoje = QDate::currentDate();
    cel(p.dia, diaTexto(hoje), normal);
    cel(p.mes, frame::MesExtenso(hoje.month()), normal);
    cel(p.ano, anoTexto(hoje, false), normal);
}

} // namespace talvo::layouts::certificates::pequeno
