#ifndef PAPERLOOM_EXPORT_H
#define PAPERLOOM_EXPORT_H

#include <QtGlobal>

// Marks the classes that Paperloom's shared library exports; everything else stays inside it.
#ifdef PAPERLOOM_LIBRARY
#define PAPERLOOM_EXPORT Q_DECL_EXPORT
#else
#define PAPERLOOM_EXPORT Q_DECL_IMPORT
#endif

#endif // PAPERLOOM_EXPORT_H
