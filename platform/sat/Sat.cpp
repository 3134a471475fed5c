#include "platform/sat/Sat.h"

#include <QDateTime>
#include <QStringList>

namespace talvo::sat {

SatSimulado::SatSimulado(QString cnpjEmitente, QString uf, QString numeroSerie)
    : cnpj_(std::move(cnpjEmitente)), uf_(std::move(uf)), serie_(std::move(numeroSerie))
{
}

QDate SatSimulado::hoje() const
{
    return data_.isValid() ? data_ : QDate::currentDate();
}

QTime SatSimulado::agora() const
{
    return hora_.isValid() ? hora_ : QTime::currentTime();
}

void SatSimulado::definirRelogio(const QDate& data, const QTime& hora)
{
    data_ = data;
    hora_ = hora;
}

void SatSimulado::recusarProximaVenda(const QString& codigo, const QString& mensagem)
{
    recusaVenda_ = codigo;
    mensagemRecusaVenda_ = mensagem;
}

void SatSimulado::recusarProximoCancelamento(const QString& codigo, const QString& mensagem)
{
    recusaCancelamento_ = codigo;
    mensagemRecusaCancelamento_ = mensagem;
}

void SatSimulado::registrar(const VendaSat& venda)
{
    vendas_ << venda;
    numero_ = qMax(numero_, venda.numero.toInt());
}

QString SatSimulado::chaveDaVenda(int numero, const QDate& data) const
{
    QString base = uf_.right(2).rightJustified(2, u'0') + data.toString(QStringLiteral("yyMM"))
                 + cnpj_.right(14).rightJustified(14, u'0') + QStringLiteral("59") + serie_.right(9).rightJustified(9, u'0')
                 + QString::number(numero).rightJustified(6, u'0') + QString::number(100000 + numero % 900000);
    // Modulo 11 with weights 2..9 from the right, as every fiscal key.
    int soma = 0;
    int peso = 2;
    for (int i = base.size() - 1; i >= 0; --i) {
        soma += base.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return base + QString::number(resto < 2 ? 0 : 11 - resto);
}

VendaSat SatSimulado::enviarDadosVenda(const QString& idIntegracao, const QString& dadosVenda)
{
    textos_ << dadosVenda;
    VendaSat v;
    v.idIntegracao = idIntegracao;
    v.protocolo = QString::number(++sessao_).rightJustified(6, u'0');
    v.data = hoje();
    v.hora = agora();
    if (!recusaVenda_.isEmpty()) {
        v.codigo = recusaVenda_;
        v.mensagem = mensagemRecusaVenda_;
        recusaVenda_.clear();
        return v;
    }
    if (!dadosVenda.contains(QStringLiteral("INCLUIRITEM"))) {
        v.codigo = QStringLiteral("06098");
        v.mensagem = QStringLiteral("Erro: a venda não tem itens");
        return v;
    }
    v.codigo = QStringLiteral("06000");
    v.mensagem = QStringLiteral("Emitido com sucesso + conteúdo notas.");
    v.numero = QString::number(++numero_).rightJustified(6, u'0');
    v.chave = chaveDaVenda(numero_, v.data);
    vendas_ << v;
    return v;
}

std::optional<VendaSat> SatSimulado::consultar(const QString& idIntegracao) const
{
    for (auto it = vendas_.crbegin(); it != vendas_.crend(); ++it)
        if (it->idIntegracao == idIntegracao)
            return *it;
    return std::nullopt;
}

VendaSat SatSimulado::cancelarVenda(const QString& chave)
{
    VendaSat r;
    r.protocolo = QString::number(++sessao_).rightJustified(6, u'0');
    if (!recusaCancelamento_.isEmpty()) {
        r.codigo = recusaCancelamento_;
        r.mensagem = mensagemRecusaCancelamento_;
        recusaCancelamento_.clear();
        return r;
    }
    for (VendaSat& v : vendas_) {
        if (v.chave != chave)
            continue;
        if (v.cancelada) {
            r.codigo = QStringLiteral("07007");
            r.mensagem = QStringLiteral("Cupom já cancelado");
            return r;
        }
        v.cancelada = true;
        v.codigo = QStringLiteral("07000");
        v.mensagem = QStringLiteral("Cupom cancelado com sucesso + conteúdo CF-eSAT cancelado.");
        r = v;
        return r;
    }
    r.codigo = QStringLiteral("07004");
    r.mensagem = QStringLiteral("Chave de acesso não corresponde a nenhum cupom do equipamento");
    return r;
}

} // namespace talvo::sat
