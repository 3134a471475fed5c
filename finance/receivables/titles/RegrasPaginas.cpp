#include "finance/receivables/titles/RegrasPaginas.h"

namespace talvo::finance {

namespace {

bool metodoC(const QString& metodo)
{
    return metodo.toUpper() == QLatin1String("METODO_C");
}

QString instrucaoDevolucao()
{
    return QStringLiteral("Esta instrução foi gerada através da uma devolução financeira, utilize este programa "
                          "(Devolução Financeira) para efetuar a manutenção da instrução.");
}

} // namespace

Encargos CalculaEncargos(double valor, double mora, double multa, const QString& calculoMora,
                         const QString& calculoMulta)
{
    Encargos e;
    if (mora != 0)
        e.moraDiaria = metodoC(calculoMora) ? mora : valor * mora / 100.0;
    if (multa != 0)
        e.multa = metodoC(calculoMulta) ? valor * multa / 100.0 : multa;
    return e;
}

DataDesconto AjustaDataDesconto(bool descontoHabilitado, const QVariant& desconto)
{
    DataDesconto d;
    if (!descontoHabilitado)
        return d;
    if (!desconto.isNull() && desconto.toDouble() != 0) {
        d.editavel = true;
        return d;
    }
    d.limpa = true;
    return d;
}

LinhasEstrangeiras MontaLinhasEstrangeiras(const MoedasResumo& m, bool visivel1, bool visivel2)
{
    LinhasEstrangeiras l;
    if (!m.existe)
        return l;
    const bool semInternacional = m.cifraInternacional1.isEmpty() && m.cifraInternacional2.isEmpty();
    if (m.cifraEstrangeira1.isEmpty() && m.contaMoedaInternacional == 0 && semInternacional)
        return l;
    auto rotulo = [](const QString& cifra) { return QStringLiteral("Liquidado (") + cifra + QStringLiteral(") "); };
    if (m.contaMoedaInternacional != 1 && semInternacional) {
        // A currency the configuration leaves unnamed has no row: "Liquidado ()" tells nothing.
        l.mostra1 = visivel1 && !m.cifraEstrangeira1.isEmpty();
        l.mostra2 = visivel2 && !m.cifraEstrangeira2.isEmpty();
        if (!m.cifraEstrangeira1.isEmpty())
            l.rotulo1 = rotulo(m.cifraEstrangeira1);
        if (!m.cifraEstrangeira2.isEmpty())
            l.rotulo2 = rotulo(m.cifraEstrangeira2);
        return l;
    }
    l.mostra1 = !m.cifraInternacional1.isEmpty();
    l.mostra2 = !m.cifraInternacional2.isEmpty();
    if (l.mostra1)
        l.rotulo1 = rotulo(m.cifraInternacional1);
    if (l.mostra2)
        l.rotulo2 = rotulo(m.cifraInternacional2);
    return l;
}

bool PodeExcluirInstrucao(bool vazia, const QVariant& sequencialRetorno, const QVariant& numeroRemessa, bool consulta)
{
    return !vazia && sequencialRetorno.isNull() && numeroRemessa.isNull() && !consulta;
}

bool PodeModificarInstrucao(bool vazia, int aprovacaoPagamento, int necessitaAprovacao, const QString& situacao)
{
    if (vazia)
        return false;
    if (aprovacaoPagamento != 0 && necessitaAprovacao == 1)
        return situacao != QLatin1String("A");
    return true;
}

std::optional<Recusa> RecusaPostInstrucao(const InstrucaoPostada& i)
{
    if (i.codigo.isNull() || i.codigo.toString().trimmed().isEmpty())
        return Recusa{Recusa::Erro,
                      QStringLiteral("É necessário informar uma instrução de cobrança! Por Favor verifique! .")};
    if (i.permissao == 0)
        return Recusa{Recusa::Informacao, QStringLiteral("Operação não permitida! Usuário: \"") + i.usuario
                                              + QStringLiteral("\", não tem permissão na instrução de cobrança: \"")
                                              + i.descricao + QStringLiteral("\".  Por favor, verifique")};
    if (i.campoModificacao == QLatin1String("I"))
        return Recusa{Recusa::Atencao,
                      QStringLiteral("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser "
                                     "cadastrada a partir do programa específico para inclusão de instruções -> "
                                     "\"Cadastro de Instruções\""),
                      QStringLiteral(".:: Atenção ::.")};
    if (!i.idBoletim.isNull())
        return Recusa{Recusa::Erro, instrucaoDevolucao()};
    if (i.complementoFocavel && i.complemento.isEmpty())
        return Recusa{Recusa::Erro, QStringLiteral("É necessário preencher o complemento para esta instrução! Por "
                                                   "Favor verifique! .")};
    return std::nullopt;
}

std::optional<Recusa> RecusaExclusaoInstrucao(bool atualizaTitulo, const QDateTime& ultimaAtualizaTitulo,
                                              const QDateTime& dataCriacao, const QVariant& idBoletim)
{
    if (atualizaTitulo && ultimaAtualizaTitulo != dataCriacao)
        return Recusa{Recusa::Erro,
                      QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar "
                                     "dados do titulo devem ser excluídas de acordo com a ordem de criação das mesmas, "
                                     "a última criada deverá ser a primeira a ser excluída.")};
    if (!idBoletim.isNull())
        return Recusa{Recusa::Erro, instrucaoDevolucao()};
    return std::nullopt;
}

std::optional<Recusa> RecusaExcluirInstrucaoUsuario(const QVariant& permiteExcluir, const QVariant& permissao,
                                                    const QString& usuario)
{
    // A user who is no employee, or whose flag is unset, holds no right to delete.
    if (permiteExcluir.isNull() || permiteExcluir.toInt() == 0)
        return Recusa{Recusa::Informacao, QStringLiteral("Usuário não possui permissão para excluir a Instrução !")};
    if (permissao.isNull() || permissao.toInt() == 0)
        return Recusa{Recusa::Informacao, QStringLiteral("Operação não permitida! Usuário: \"") + usuario
                                              + QStringLiteral("\", não tem permissão na instrução de cobrança.  Por "
                                                               "favor, verifique!")};
    return std::nullopt;
}

bool PodeAlterarComentario(const QString& autor, const QString& usuario)
{
    return autor == usuario;
}

bool PodeExcluirComentario(int permiteUsuario, int permiteOutros, bool proprio, bool usuarioCobranca)
{
    return (permiteUsuario == 1 && proprio) || (permiteOutros == 1 && usuarioCobranca);
}

PartesNumero DecompoeNumeroTitulo(const QString& numero, const QString& separador)
{
    PartesNumero p;
    if (separador.isEmpty()) {
        // The statement's REPLACE and INSTR with a null separator answer null.
        p.parcela = QStringLiteral("1");
        return p;
    }
    QString f = numero;
    f.replace(QLatin1Char('/'), separador).replace(QLatin1Char('-'), separador);
    // 1-based positions as INSTR gives them; 0 when absent.
    const int primeiro = f.indexOf(separador) + 1;
    const int segundo = primeiro > 0 ? f.indexOf(separador, primeiro - 1 + separador.size()) + 1 : 0;
    const int inicio = primeiro + 1;
    const int fim = segundo - 1;
    if (inicio - 2 > 0)
        p.prefixo = numero.left(inicio - 2);
    if (segundo > 0)
        p.sufixo = numero.mid(segundo - 1 + separador.size());
    p.parcela = (fim < inicio ? f.mid(inicio - 1) : f.mid(inicio - 1, fim - inicio + 1)).trimmed();
    if (p.parcela.isEmpty())
        p.parcela = QStringLiteral("1");
    return p;
}

int PrimeiraParcelaNova(const QString& parcela)
{
    bool ok = false;
    const int n = parcela.trimmed().toInt(&ok);
    return ok ? n + 1 : 1;
}

} // namespace talvo::finance
