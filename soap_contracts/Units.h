#pragma once
// Runs the initialization of every SOAP contract unit in the order the library loads them.
// The plug-in calls it once while it loads, before anything writes or reads a message.

void InicializaContratosSOAP();
void FinalizaContratosSOAP();
