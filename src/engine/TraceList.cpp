#include "TraceList.h"

TTraceList::~TTraceList() { Clear(); }

void TTraceList::Add(bool Flag, Real X, Real Y)
{
    auto* point = new TItem;
    point->X = X;
    point->Y = Y;
    point->Flag = Flag;
    if (Last == nullptr) {
        First = Last = Current = point;
        Count = 1;
        return;
    }
    Last->Next = point;
    Last = point;
    ++Count;
}

void TTraceList::DeleteFirst()
{
    TItem* point = First;
    if (point == nullptr)
        return;
    if (point == Last) {
        First = Last = Current = nullptr;
        Count = 0;
    } else {
        First = point->Next;
        if (Current == point)
            Current = First;
        --Count;
    }
    delete point;
}

void TTraceList::Clear()
{
    while (First != nullptr)
        DeleteFirst();
}

bool TTraceList::Navigate(char Cmd)
{
    if (First == nullptr) {
        Current = nullptr;
        return false;
    }
    switch (Cmd) {
    case 'H':
        Current = First;
        return true;
    case 'N':
        if (Current == nullptr)
            return false;
        Current = Current->Next;
        return Current != nullptr;
    case 'T':
        Current = Last;
        return true;
    default:
        return false;
    }
}

bool TTraceList::GetCurrent(Real& X, Real& Y, bool& Flag) const
{
    if (Current == nullptr)
        return false;
    X = Current->X;
    Y = Current->Y;
    Flag = Current->Flag;
    return true;
}

bool TTraceList::SetCurrent(bool Flag, Real X, Real Y)
{
    if (Current == nullptr)
        return false;
    Current->X = X;
    Current->Y = Y;
    Current->Flag = Flag;
    return true;
}

bool TTraceList::IsLast() const { return Current == Last; }
