// Queue.vala - a generic bounded queue.
public class BoundedQueue<T> : Object {
    private T[] items;
    private int head = 0;
    private int count = 0;

    public BoundedQueue (int capacity) {
        items = new T[capacity];
    }

    public bool push (T item) {
        if (count == items.length) {
            return false;
        }
        items[(head + count) % items.length] = item;
        count++;
        return true;
    }

    public T? pop () {
        if (count == 0) return null;
        T item = items[head];
        head = (head + 1) % items.length;
        count--;
        return item;
    }
}

void main () {
    var q = new BoundedQueue<string> (2);
    q.push ("a");
    q.push ("b");
    stdout.printf ("%s %s\n", q.pop (), q.pop () ?? "none");
}
