/*
 * Resolves the address a layout receives into the expected certificate window and gives typed
 * access to its fields, datasets and printers. Layouts take the window first and pass it to the
 * other helpers. Nothing is cached here, so each read sees the window and the item row as they are
 * at that moment.
 */
#include "layouts/certificates2/JanelaCertificadoInspecao.h"

#include "layouts/common/LayoutKit.h"
#include "platform/db/Query.h"

namespace talvo::layouts::certificados2 {

plugin::PrintForm& janelaCertificado(void* variavel)
{
    return FormaChamadora(variavel, kJanelaCertificado);
}

plugin::PrintForm& janelaCertificadoAvulsa(void* variavel)
{
    return FormaChamadora(variavel, kJanelaCertificadoAvulsa);
}

QString texto(const plugin::PrintForm& janela, const QString& nome)
{
    return janela.field(nome).toString();
}

double numero(const plugin::PrintForm& janela, const QString& nome)
{
    return janela.field(nome).toDouble();
}

bool marcado(const plugin::PrintForm& janela, const QString& nome)
{
    return janela.field(nome).toBool();
}

QDate data(const plugin::PrintForm& janela, const QString& nome)
{
    const QVariant v = janela.field(nome);
    // The field may hold a date with a time or a bare date; an empty one gives an invalid date,
    // which callers must test.
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return v.toDate();
}

QTime hora(const plugin::PrintForm& janela, const QString& nome)
{
    const QVariant v = janela.field(nome);
    const QTime t = v.typeId() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
    // Callers can compare with one value, but a typed midnight looks the same as no time.
    return t.isValid() ? t : QTime(0, 0);
}

db::Query& itens(const plugin::PrintForm& janela)
{
    return Consulta(janela, QStringLiteral("Q_ItensCertificado"));
}

db::Query& empresa(const plugin::PrintForm& janela)
{
    return Consulta(janela, QStringLiteral("Q_Empresa"));
}

textprint::TRDprint& impressora(const plugin::PrintForm& janela, const QString& nome)
{
    return Componente(janela, nome);
}

// Follows the dataset's position: moving the items query changes what the next call returns.
QString coluna(const plugin::PrintForm& janela, const QString& nome)
{
    return itens(janela).FieldByName(nome)->AsString();
}

double colunaNumero(const plugin::PrintForm& janela, const QString& nome)
{
    return itens(janela).FieldByName(nome)->AsFloat();
}

} // namespace talvo::layouts::certificados2
