/*
 * Chooses which subject names conditions show: an Item owner gets the hero's list until bItemFlows
 * switches it to the other.
 */
#include "editor/flows/FlowEnv.h"

#include "data/vocabulary/FlowVocabulary.h"

bool sFlowEnv::HeroSubject() const
{
    return Owner == eFlowOwner::Block || (Owner == eFlowOwner::Item && !bItemFlows);
}

const cNameList& SubjectList(const sFlowEnv& env, bool bSystem)
{
    if (env.HeroSubject()) {
        return bSystem ? HeroSubjectSystemNames : HeroSubjectNames;
    }
    return bSystem ? SubjectSystemNames : SubjectNames;
}
