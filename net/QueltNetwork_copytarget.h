#ifndef QUELTNETWORK_COPYTARGET_H
#define QUELTNETWORK_COPYTARGET_H

#include "QueltNetwork.h"

#include <memory>

// The opening of one target of a copy that the rule files share.
template <class Model>
std::unique_ptr<Model> QueltNetwork::openCopyTarget(CopyRun &run, const Model &source, const QueltDevice &target)
{
    auto image = std::make_unique<Model>();
    if (!readCopyTarget(run, target, image->Get_EepromImagePointer()))
        return nullptr;
    advanceCopyProgress(run);
    if (source.Is_LinkedToSite() || image->Is_LinkedToSite())
        run.cloudLinked = true;
    return image;
}

#endif
