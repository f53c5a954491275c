#pragma once

#include "Real.h"

// One recorded point of a trajectory: time X (s), height Y (m) and a mark.
class TItem {
public:
    TItem* Next = nullptr;
    Real X = 0;
    Real Y = 0;
    bool Flag = false;
};

// A singly linked queue of trajectory points with a cursor.
// The list owns its points: they are created by Add and destroyed only when
// they leave the front (DeleteFirst, Clear, destruction).
class TTraceList : public TItem {
public:
    TItem* First = nullptr;
    TItem* Last = nullptr;
    TItem* Current = nullptr;
    int Count = 0;

    TTraceList() = default;
    ~TTraceList();
    TTraceList(const TTraceList&) = delete;
    TTraceList& operator=(const TTraceList&) = delete;

    void Add(bool Flag, Real X, Real Y);
    void DeleteFirst();
    void Clear();

    // 'H' head, 'N' next, 'T' tail; true when the cursor is on a point.
    bool Navigate(char Cmd);
    bool GetCurrent(Real& X, Real& Y, bool& Flag) const;
    bool SetCurrent(bool Flag, Real X, Real Y);
    bool IsLast() const;
};
